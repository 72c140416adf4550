/*
 * Builds a column of collapsible groups. The constructor lays out an empty vertical layout closed
 * by a stretch, and each group adds a checkable header and a hidden content widget above that
 * stretch; buttons go into the group's own layout. A header click passes the group's index to
 * alternar, which either collapses all groups or opens that one through abrirGrupo. Whether a
 * group is open is read from its content's visibility, while abrirGrupo keeps the header's check
 * and arrow in step with it.
 */
#include "app/BarraGrupos.h"

#include <QToolButton>
#include <QVBoxLayout>

BarraGrupos::BarraGrupos(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("GrPrinc"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(4, 4, 4, 4);
    m_layout->setSpacing(3);
    m_layout->addStretch(1);
    // The object names given to headers and buttons select these rules, so renaming either loses
    // its style.
    setStyleSheet(QStringLiteral("QToolButton#cabecalhoGrupo { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                 "stop:0 #2f8f8f, stop:1 #1d5f66);"
                                 " color: white; font-weight: bold; border: 1px solid #174a50; border-radius: 3px; "
                                 "padding: 5px; text-align: left; }"
                                 "QToolButton#cabecalhoGrupo:disabled { background: #9aa9aa; color: #e8e8e8; }"
                                 "QToolButton#botaoGrupo { border: none; padding: 4px 6px; text-align: left; }"
                                 "QToolButton#botaoGrupo:hover { background: #d7ecea; border-radius: 3px; }"));
}

int BarraGrupos::adicionarGrupo(const QString& titulo)
{
    Grupo g;
    g.cabecalho = new QToolButton(this);
    g.cabecalho->setObjectName(QStringLiteral("cabecalhoGrupo"));
    g.cabecalho->setText(titulo);
    g.cabecalho->setCheckable(true);
    g.cabecalho->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    g.cabecalho->setArrowType(Qt::RightArrow);
    g.cabecalho->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    g.conteudo = new QWidget(this);
    g.botoes = new QVBoxLayout(g.conteudo);
    g.botoes->setContentsMargins(6, 2, 2, 6);
    g.botoes->setSpacing(1);
    g.conteudo->setVisible(false);
    // The index is the group's position in m_grupos. The class only appends groups, so the index
    // captured by the click handler keeps naming the same group.
    const int indice = int(m_grupos.size());
    // before the final stretch
    m_layout->insertWidget(m_layout->count() - 1, g.cabecalho);
    m_layout->insertWidget(m_layout->count() - 1, g.conteudo);
    connect(g.cabecalho, &QToolButton::clicked, this, [this, indice]() { alternar(indice); });
    m_grupos.push_back(g);
    return indice;
}

QToolButton* BarraGrupos::adicionarBotao(int grupo, const QString& texto, const QString& dica, const QIcon& icone)
{
    // at() throws std::out_of_range for an index that adicionarGrupo never returned.
    Grupo& g = m_grupos.at(size_t(grupo));
    auto* b = new QToolButton(g.conteudo);
    b->setObjectName(QStringLiteral("botaoGrupo"));
    b->setText(texto);
    b->setToolTip(dica);
    b->setIcon(icone);
    b->setIconSize(QSize(24, 24));
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    g.botoes->addWidget(b);
    return b;
}

void BarraGrupos::alternar(int grupo)
{
    if (grupoAberto(grupo))
        recolherTodos();
    else
        abrirGrupo(grupo);
}

void BarraGrupos::abrirGrupo(int grupo)
{
    // An index that matches no group, such as the -1 from recolherTodos, hides every content
    // widget and unchecks every header.
    for (int i = 0; i < int(m_grupos.size()); ++i) {
        const bool aberto = i == grupo;
        m_grupos[size_t(i)].conteudo->setVisible(aberto);
        m_grupos[size_t(i)].cabecalho->setChecked(aberto);
        m_grupos[size_t(i)].cabecalho->setArrowType(aberto ? Qt::DownArrow : Qt::RightArrow);
    }
}

void BarraGrupos::recolherTodos()
{
    abrirGrupo(-1);
}

bool BarraGrupos::grupoAberto(int grupo) const
{
    // Uses isHidden rather than isVisible, so a group counts as open even while the bar itself is
    // not shown; an index out of range gives false.
    return grupo >= 0 && grupo < int(m_grupos.size()) && !m_grupos[size_t(grupo)].conteudo->isHidden();
}
