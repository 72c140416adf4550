#pragma once
// The validation log: the in-memory dataset of entries (STATUS, TIPOARQUIVO, ARQUIVO,
// REGISTRO, DESCRICAO, RESOLVER, DATA, HORA), its named sort orders, and its saved form
// LOG_ERROS.XML (a client-dataset XML data packet).

#include "comum/PacoteDados.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <vector>

struct EntradaLog {
    QString STATUS;   // "ERRO" or "ADVERTENCIA"
    QString TIPOARQUIVO;
    QString ARQUIVO;
    int REGISTRO = 0;
    // The line of the file the entry is about, when it is not REGISTRO (the detailed movement
    // numbers its records per detail type); 0 otherwise. Shown beside the record, never saved
    // (the XML keeps its fields).
    int LINHA_ARQUIVO = 0;
    QString DESCRICAO;
    QString RESOLVER;
    QDate DATA;
    QTime HORA;
};

class LogErros {
public:
    // The field list, in order, with type and width as saved in the data packet.
    using Campo = CampoPacote;
    static const std::vector<Campo>& campos();

    // Defines the dataset afresh: no entries, no orders, cursor on nothing.
    void definir();
    void limpar() { definir(); }
    // Appends one entry and puts the cursor on it. Text fields are cut to their width, as
    // the dataset's fixed-length fields hold no more.
    void adicionar(const EntradaLog& e);

    // The run the entries are of: the entity ("003 - FUNDO MUNICIPAL ...") and the reference
    // month ("03 - Março/2018"). Saved with the log (attributes of PARAMS) and printed in the
    // report's header; `definir` clears them.
    void definirGeracao(const QString& entidade, const QString& referencia);
    const QString& entidadeGerada() const { return m_entidadeGerada; }
    const QString& referenciaGerada() const { return m_referenciaGerada; }

    // Removes the entries of one file (a file that was discarded: its problems are no longer
    // problems of a file sent); returns how many of them were errors. The cursor goes to the
    // first entry.
    int removerDoArquivo(const QString& arquivo);

    bool vazio() const { return m_entradas.empty(); }
    int count() const { return int(m_entradas.size()); }
    // The i-th entry in the current order (0-based).
    const EntradaLog& entrada(int i) const;
    // Entries in the current order.
    std::vector<EntradaLog> entradas() const;

    // Cursor (0-based index in the current order, -1 when empty).
    int cursor() const { return m_cursor; }
    void primeiro() { m_cursor = m_entradas.empty() ? -1 : 0; }
    void setCursor(int i);

    // Sorting by a column title click: the first click on a column sorts it ascending, a
    // further click on the same column toggles descending/ascending, a click on another
    // column sorts that one ascending. The orders are named "idx" + field + "Asc"/"Dec".
    // Ties keep the order in which the entries were made; texts compare as shown (pt-BR
    // collation), REGISTRO as a number, DATA/HORA chronologically. Entries added later take
    // their place in the active order. An unknown field name changes nothing.
    void ORDENA_GRID(const QString& campo);
    QString ordemAtual() const { return m_ordemAtual; }   // "" when none
    QStringList ordens() const { return m_ordens; }       // the two named orders kept

    // Saves to / loads from the XML data packet. Failures throw ErroES with a Portuguese message.
    void salvarXML(const QString& caminho) const;
    void carregarXML(const QString& caminho);

private:
    QString m_entidadeGerada;
    QString m_referenciaGerada;
    void aplicarOrdem();
    int posicaoNaOrdem(int indiceEntrada) const;
    std::vector<EntradaLog> m_entradas;   // in the order they were made
    std::vector<int> m_ordem;             // indices into m_entradas, current order
    int m_cursor = -1;
    QString m_ordemAtual;
    QStringList m_ordens;
    QString m_campoOrdem;         // field of the two orders kept ("" when none)
    bool m_decrescente = false;   // whether the active order is the "Dec" one
};

// Validates a tax number (tipo "1": CNPJ, "2": CPF, other: valid without checking).
// `erroCPFouCNPJ` receives "CNPJ" or "CPF" for the kind checked.
bool documentoValido(const QString& doc, const QString& tipo, QString* erroCPFouCNPJ = nullptr);
