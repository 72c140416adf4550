#pragma once
// The navigation bar of the main window: groups of command buttons under a header each, of
// which at most one is open at a time; a click on a header opens its group and closes the
// others, a click on the open one closes it.

#include <QWidget>
#include <vector>

class QToolButton;
class QVBoxLayout;

class BarraGrupos : public QWidget {
    Q_OBJECT
public:
    explicit BarraGrupos(QWidget* parent = nullptr);

    // Appends a group; returns its index.
    int adicionarGrupo(const QString& titulo);
    // Appends a button to a group; returns it (the caller connects it).
    QToolButton* adicionarBotao(int grupo, const QString& texto, const QString& dica = {}, const QIcon& icone = {});

    void abrirGrupo(int grupo);   // opens it, closing the others
    void recolherTodos();
    bool grupoAberto(int grupo) const;
    int quantidadeGrupos() const { return int(m_grupos.size()); }
    QToolButton* cabecalho(int grupo) const { return m_grupos.at(size_t(grupo)).cabecalho; }

private:
    struct Grupo {
        QToolButton* cabecalho = nullptr;
        QWidget* conteudo = nullptr;
        QVBoxLayout* botoes = nullptr;
    };
    void alternar(int grupo);
    std::vector<Grupo> m_grupos;
    QVBoxLayout* m_layout = nullptr;
};
