#pragma once
// The in-memory list of a reference window (the client dataset with its change log): the rows
// read from the database, the user's edits kept apart from the values as read until a save
// applies them, an ordering and a filter over the rows, and the walk that applies the edits.
//
// Rows are addressed by their position among the visible rows (current order and filter), as
// the grid shows them, from 0. Values are texts; a null value is a null QString.

#include "comum/Excecoes.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class ClientDataSet;

class ConjuntoAlteravel {
public:
    explicit ConjuntoAlteravel(QStringList campos = {});

    const QStringList& campos() const { return m_campos; }
    bool temCampo(const QString& campo) const { return m_campos.contains(campo); }

    // Replaces the rows with those of `ds` (every row, the fields of this list, by name; a
    // field the query lacks reads as null). Forgets every edit, the order and the filter.
    void carregar(ClientDataSet& ds);
    // Replaces the rows with the given values (one text per field, in field order).
    void carregar(const std::vector<QStringList>& linhas);
    void fechar();
    bool ativo() const { return m_ativo; }

    // ---- visible rows ----
    int recordCount() const { return int(m_visiveis.size()); }
    bool isEmpty() const { return m_visiveis.empty(); }
    QString valor(int linha, const QString& campo) const;
    // The value as read from the database (before the pending edit).
    QString valorOriginal(int linha, const QString& campo) const;
    // Edits and posts one value. Raises ErroZomir for an unknown field or row.
    void setValor(int linha, const QString& campo, const QString& valor);
    // Whether the row holds an edit not yet applied.
    bool alterada(int linha) const;
    // The visible position of the first row whose `campo` equals `valor` (-1 when none).
    int localizar(const QString& campo, const QString& valor) const;

    // Orders the visible rows by a field (ascending, stable; numbers by value when both are
    // numbers); an empty name restores the order as read.
    void setOrdem(const QString& campo);
    const QString& ordem() const { return m_ordem; }
    // Keeps only the rows for which `aceita(linha inteira por campo)` holds; an empty function
    // shows every row.
    using Filtro = std::function<bool(const ConjuntoAlteravel&, int interna)>;
    void setFiltro(Filtro f);
    bool filtrado() const { return bool(m_filtro); }
    // A value by the row's internal index (for filters).
    QString valorInterno(int interna, const QString& campo) const;

    // ---- change log ----
    // Number of rows with pending edits.
    int ChangeCount() const;
    // Drops every pending edit: the rows show the values as read again.
    void CancelUpdates();
    // Takes the pending edits as the values read (after a save was committed).
    void MergeChangeLog();

    // One pending row as the save sees it.
    struct Alteracao {
        QStringList originais;   // values as read, in field order
        QStringList atuais;      // values now
        QString original(const QStringList& campos, const QString& campo) const
        {
            return originais.value(campos.indexOf(campo));
        }
        QString atual(const QStringList& campos, const QString& campo) const
        {
            return atuais.value(campos.indexOf(campo));
        }
        bool mudou(const QStringList& campos, const QString& campo) const;
    };
    // The pending rows in the order they were read.
    std::vector<Alteracao> alteracoes() const;

    // Called after every change of rows, values, order or filter (the grid redraws).
    std::function<void()> aoMudar;

private:
    int coluna(const QString& campo) const;
    int interna(int linha) const;
    void reconstruir();
    void avisar();

    QStringList m_campos;
    std::vector<QStringList> m_originais;
    std::vector<QStringList> m_atuais;
    std::vector<int> m_visiveis;
    QString m_ordem;
    Filtro m_filtro;
    bool m_ativo = false;
};
