#pragma once
// The dataset layer: runs SQL text on a connection, keeps the whole result on the workstation
// and hands out column values by name as the text the remittance rules expect (Brazilian
// Portuguese rendering). Generators read through this class only.
//
// Text rendering of a value:
//   - NULL: empty text;
//   - exact numbers (NUMERIC, DECIMAL, integers): the shortest plain decimal, decimal comma,
//     no grouping ("1234,5", "1500", "-7");
//   - floating point: up to 15 significant digits, same form;
//   - DATE: dd/mm/yyyy; TIMESTAMP: dd/mm/yyyy hh:nn:ss, the time left out at midnight;
//     TIME: hh:nn:ss;
//   - CHAR: right-trimmed when the connection says so; VARCHAR and text BLOBs as stored.

#include "comum/Excecoes.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <vector>

class Conexao;
class QSqlQuery;
class QSqlRecord;

// An error of the dataset layer itself, not of the database (an unknown column name, a query
// without a connection). The global exception handler tells the two apart.
class ErroDataset : public ErroBanco {
public:
    using ErroBanco::ErroBanco;
};

class ClientDataSet {
public:
    enum class TipoCampo { Texto, TextoFixo, Inteiro, Decimal, Flutuante, Data, DataHora, Hora, Binario, Outro };

    explicit ClientDataSet(Conexao* conexao = nullptr);

    void setConexao(Conexao* c) { m_conexao = c; }
    Conexao* conexao() const { return m_conexao; }
    void setCommandText(const QString& sql) { m_sql = sql; }
    const QString& commandText() const { return m_sql; }
    // Values bound to the "?" placeholders of the command text, in order.
    void setParametros(const QVariantList& p) { m_parametros = p; }

    // Sequential reading, chosen before open(): the rows are read from the query as the walk
    // moves forward and only the current one is kept, so that a large result is never held
    // whole. Forward walking only: first() before the walk has moved, next(), eof(), recNo(),
    // isEmpty(), the columns, a filter set before the walk moves, irParaFim(). What needs the
    // whole result (recordCount, last, prior, setRecNo, an order, a filter changed after rows
    // were passed or skipped) throws ErroDataset.
    void setSequencial(bool s) { m_sequencial = s; }
    bool sequencial() const { return m_sequencial; }

    // Runs the command text and fetches every row (the first one only, in a sequential
    // reading). Throws ErroBanco from the engine (ErroCancelado when a watch cancels it) and
    // ErroDataset when the dataset has no connection; the dataset is then closed.
    void open();
    void open(const QString& sql, const QVariantList& parametros = {});
    // Throws nothing.
    void close();
    bool active() const { return m_ativo; }

    // Keeps only the rows whose column `campo` renders as `valor`, letter case ignored.
    // Throws ErroDataset for an unknown column or, in a sequential reading, once rows were
    // passed (also `removeFiltro`).
    void setFiltro(const QString& campo, const QString& valor);
    void removeFiltro();
    bool filtrado() const { return m_filtrado; }

    // Sorts the visible rows by the given columns (separated by ";"), ascending unless
    // `descendente`; an empty list restores the order of the query. Throws ErroDataset for an
    // unknown column or in a sequential reading.
    void setOrdem(const QString& campos, bool descendente = false);

    // Navigation over the visible rows. In a sequential reading, `next` throws ErroBanco when
    // the engine fails to fetch the next row, and what needs the whole result throws
    // ErroDataset (see setSequencial); otherwise they throw nothing.
    void first();
    void next();
    void prior();
    void last();
    bool eof() const;
    bool bof() const { return m_bof; }
    bool isEmpty() const;
    int recordCount() const;
    void irParaFim();    // past the last row (eof); a sequential reading stops reading
    int recNo() const;   // 1-based; 0 when there is no current row
    void setRecNo(int n);

    // Columns. A name that the result lacks throws ErroDataset (`temCampo` and `campos` throw
    // nothing); a current row past the end reads as null.
    bool temCampo(const QString& campo) const { return m_nomes.contains(campo, Qt::CaseInsensitive); }
    QStringList campos() const { return m_nomes; }
    TipoCampo tipo(const QString& campo) const;
    QString texto(const QString& campo) const;   // the rendering described above
    QString operator[](const QString& campo) const { return texto(campo); }
    QVariant valor(const QString& campo) const;   // numbers as exact decimal text ("1234.50")
    bool isNull(const QString& campo) const;

    // Renders one value as the dataset does (exposed for the log and the tests).
    static QString renderizar(const QVariant& v, TipoCampo tipo, bool trimChar);

private:
    int indice(const QString& campo) const;   // throws ErroBanco for an unknown column
    const QVariant& celula(const QString& campo) const;

    Conexao* m_conexao = nullptr;
    QString m_sql;
    QVariantList m_parametros;
    bool m_ativo = false;
    QStringList m_nomes;
    QHash<QString, int> m_indices;   // column name in upper case -> position, built once per query
    std::vector<TipoCampo> m_tipos;
    std::vector<std::vector<QVariant>> m_linhas;
    std::vector<int> m_visiveis;   // indices into m_linhas, in the current order and filter
    int m_cursor = 0;              // index into m_visiveis
    bool m_bof = true;
    bool m_filtrado = false;
    QString m_filtroCampo, m_filtroValor;
    QString m_ordemCampos;
    bool m_ordemDesc = false;
    void reconstruirVisiveis();

    bool m_sequencial = false;
    std::shared_ptr<QSqlQuery> m_consulta;   // the query of a sequential reading, until its end
    std::vector<int> m_larguraChar;          // declared characters of each CHAR column, else -1
    int m_passadas = 0;                      // visible rows passed in a sequential reading
    int m_puladas = 0;                       // rows the filter skipped in a sequential reading
    QString comDecimaisExatos(const QString& sql, std::vector<bool>* decimais) const;
    void lerColunas(const QSqlRecord& rec);   // names, types and CHAR widths of the result
    void lerLinha(QSqlQuery& q, std::vector<QVariant>& linha) const;
    void avancarSequencial();   // reads up to the next visible row
    bool linhaVisivel(const std::vector<QVariant>& linha) const;
    [[noreturn]] void soCompleto(const QString& operacao) const;
};
