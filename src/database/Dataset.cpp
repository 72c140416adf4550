/*
 * Runs a query through a Conexao and keeps its result either whole or, in a sequential reading,
 * one row at a time from a live QSqlQuery. A whole result is a vector of rows plus m_visiveis, the
 * row indices that pass the filter, in the chosen order. open prepares the text, wrapped when some
 * columns need exact decimals. It executes the statement under the connection's vigiar, reads
 * names, types and CHAR widths, then fetches every row or only the first visible one. Navigation
 * moves m_cursor over m_visiveis. A sequential reading refills the single slot m_linhas[0] and
 * counts passed and skipped rows to refuse what would need rows already gone.
 */
#include "database/Dataset.h"

#include "comum/Excecoes.h"
#include "database/Conexao.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTime>
#include <algorithm>
#include <cstdio>

namespace {

// Firebird's SQL type numbers as the QIBASE driver reports them in QSqlField::typeID().
constexpr int SQL_TEXT = 452;

// Chooses the kind by the Qt metatype first, then refines text and floating columns by the
// engine's type number and precision.
ClientDataSet::TipoCampo tipoDe(const QSqlField& f)
{
    using T = ClientDataSet::TipoCampo;
    switch (f.metaType().id()) {
    case QMetaType::QString:
        // Clearing the lowest bit lets both 452 and 453 match SQL_TEXT.
        if ((f.typeID() & ~1) == SQL_TEXT)
            return T::TextoFixo;
        // NUMERIC and DECIMAL come as text with high precision
        return f.precision() > 0 && f.typeID() != 448 && f.typeID() != 449 ? T::Decimal : T::Texto;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return T::Inteiro;
    case QMetaType::Double:
    // A floating value that has a precision is rendered as an exact decimal, otherwise as a float.
    case QMetaType::Float: return f.precision() > 0 ? T::Decimal : T::Flutuante;
    case QMetaType::QDate: return T::Data;
    case QMetaType::QDateTime: return T::DataHora;
    case QMetaType::QTime: return T::Hora;
    case QMetaType::QByteArray: return T::Binario;
    default: return T::Outro;
    }
}

// "1234.50" -> "1234,5"; "1500.00" -> "1500"; "-0.00" -> "0".
QString decimalPtBr(QString s)
{
    s = s.trimmed();
    const int ponto = s.indexOf(QLatin1Char('.'));
    if (ponto >= 0) {
        int fim = s.size();
        // Trailing zeros after the point are dropped, and the point too when nothing follows it:
        // "12.30" ends as "12,3". Text without a point, such as an integer, passes unchanged.
        while (fim > ponto + 1 && s.at(fim - 1) == QLatin1Char('0'))
            --fim;
        if (fim == ponto + 1)
            fim = ponto;
        s = s.left(fim);
        s.replace(QLatin1Char('.'), QLatin1Char(','));
    }
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

// dd/mm/yyyy without going through a format string (the hot path of every date column).
QString dataPtBr(const QDate& d)
{
    if (!d.isValid())
        return {};
    char buf[16];
    // Zero-padded fields: 5 March 2024 gives "05/03/2024".
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d.day(), d.month(), d.year());
    return QString::fromLatin1(buf);
}

QString flutuantePtBr(double d)
{
    // Up to 15 significant digits first. When that form needs an exponent, fixed notation with 6
    // decimals is used instead, so 1e20 gives "100000000000000000000" and 1e-07 gives "0".
    QString s = QString::number(d, 'g', 15);
    if (s.contains(QLatin1Char('e')))
        s = QString::number(d, 'f', 6);
    return decimalPtBr(s);
}

// Whether the text is a plain SELECT (after blanks and comments), which can be read through a
// derived table.
bool ehSelect(const QString& sql)
{
    // Skips blanks and comments repeatedly, since they may alternate; an unclosed block comment
    // means the text is not a plain SELECT.
    int i = 0;
    const int n = int(sql.size());
    for (;;) {
        while (i < n && sql.at(i).isSpace())
            ++i;
        if (sql.mid(i, 2) == QLatin1String("--")) {
            while (i < n && sql.at(i) != QLatin1Char('\n'))
                ++i;
        } else if (sql.mid(i, 2) == QLatin1String("/*")) {
            const int fim = sql.indexOf(QLatin1String("*/"), i + 2);
            if (fim < 0)
                return false;
            i = fim + 2;
        } else {
            break;
        }
    }
    // SELECT must be followed by the end or a character that cannot continue a name, so SELECTED
    // or SELECT_X do not count.
    return sql.mid(i, 6).compare(QLatin1String("SELECT"), Qt::CaseInsensitive) == 0 &&
           (i + 6 >= n || !(sql.at(i + 6).isLetterOrNumber() || sql.at(i + 6) == QLatin1Char('_')));
}

// Wraps a name as a delimited identifier, doubling inner double quotes, so the outer query returns
// exactly the original name in its original letter case.
QString identificador(const QString& nome)
{
    QString s = nome;
    s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

}   // namespace

// The driver hands NUMERIC and DECIMAL values over through binary floating point, which loses
// cents beyond fifteen digits (123456789012345.67 comes back as ...345.69, 999999999999999.99 as
// 1e+15). A query with such columns is read through a derived table that has the engine write
// them as text, exactly as stored; the other columns and the names stay as they were.
QString ClientDataSet::comDecimaisExatos(const QString& sql, std::vector<bool>* decimais) const
{
    // Cleared first, so a caller given the text unchanged sees no flags.
    decimais->clear();
    if (!ehSelect(sql))
        return sql;
    const auto colunas = m_conexao->descreverColunas(sql);
    if (std::none_of(colunas.begin(), colunas.end(), [](const auto& c) { return c.decimalExato; }))
        return sql;
    QStringList saida, internas;
    for (size_t i = 0; i < colunas.size(); ++i) {
        // The derived table renames its columns C1, C2, ..., so duplicate names in the original
        // query cannot clash in the outer one.
        const QString interna = QStringLiteral("C%1").arg(i + 1);
        internas << interna;
        const QString valor = colunas[i].decimalExato ? QStringLiteral("CAST(Z.%1 AS VARCHAR(32))").arg(interna)
                                                      : QStringLiteral("Z.") + interna;
        saida << valor + QStringLiteral(" AS ") + identificador(colunas[i].nome);
        decimais->push_back(colunas[i].decimalExato);
    }
    // For "SELECT A, V FROM T" with V exact, this gives SELECT Z.C1 AS "A", CAST(Z.C2 AS
    // VARCHAR(32)) AS "V" FROM (SELECT A, V FROM T followed by a line break and ) Z (C1, C2).
    return QStringLiteral("SELECT ") + saida.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") + sql +
           QStringLiteral("\n) Z (") + internas.join(QStringLiteral(", ")) + QLatin1Char(')');
}

ClientDataSet::ClientDataSet(Conexao* conexao) : m_conexao(conexao) {}

void ClientDataSet::open(const QString& sql, const QVariantList& parametros)
{
    m_sql = sql;
    m_parametros = parametros;
    open();
}

void ClientDataSet::open()
{
    // close resets every per-query field but keeps the filter, the order and the sequential
    // choice, so these carry over to the new result.
    close();
    if (!m_conexao)
        throw ErroDataset(QStringLiteral("Consulta sem conexão com o banco de dados."));
    m_conexao->abrir();
    // Shared so that a sequential reading can keep the query in m_consulta after open returns.
    const auto consulta = std::make_shared<QSqlQuery>(m_conexao->banco());
    QSqlQuery& q = *consulta;
    q.setForwardOnly(true);
    // Numbers are kept as text by Qt, which preserves the digits of NUMERIC and DECIMAL values.
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    std::vector<bool> decimais;
    const QString sql = comDecimaisExatos(m_sql, &decimais);
    // Errors name the caller's text m_sql, not the wrapped query actually prepared.
    if (!q.prepare(sql))
        Conexao::lancar(q.lastError(), m_sql);
    for (int i = 0; i < m_parametros.size(); ++i)
        q.bindValue(i, m_parametros.at(i));
    // The statement and the fetching of its rows (the first one, in a sequential reading: where
    // the engine sorts and groups) run in one call under the connection's watch: a long query
    // keeps the window responsive and can be cancelled.
    bool executou = false;
    try {
        m_conexao->vigiar([&] {
            executou = q.exec();
            if (!executou)
                return;
            lerColunas(q.record());
            // Columns cast to VARCHAR by the wrapper arrive as text; forcing Decimal makes them
            // render like the other exact numbers.
            for (size_t i = 0; i < decimais.size() && i < m_tipos.size(); ++i)
                if (decimais[i])
                    m_tipos[i] = TipoCampo::Decimal;
            if (m_sequencial) {
                m_consulta = consulta;
                avancarSequencial();
                return;
            }
            while (q.next()) {
                std::vector<QVariant> linha;
                lerLinha(q, linha);
                m_linhas.push_back(std::move(linha));
            }
        });
    } catch (...) {
        close();
        throw;
    }
    if (!executou)
        Conexao::lancar(q.lastError(), m_sql);
    // A fetch that fails mid-result ends the loop like a normal end; only lastError tells the two
    // apart.
    if (!m_sequencial && q.lastError().isValid()) {
        close();
        Conexao::lancar(q.lastError(), m_sql);
    }
    // Set before reconstruirVisiveis, which builds nothing while the dataset is inactive.
    m_ativo = true;
    if (m_sequencial)
        m_bof = true;
    else
        reconstruirVisiveis();
}

void ClientDataSet::lerColunas(const QSqlRecord& rec)
{
    // CHAR values come padded to the column's size in bytes of the conversation (4 per character
    // in UTF-8): keep the declared number of characters, as the database holds the value.
    const int bytesPorCaractere =
        m_conexao->parametros().charset.compare(QLatin1String("UTF8"), Qt::CaseInsensitive) == 0 ? 4 : 1;
    m_larguraChar.clear();
    for (int i = 0; i < rec.count(); ++i) {
        m_nomes << rec.fieldName(i);
        const QString chave = rec.fieldName(i).toUpper();
        if (!m_indices.contains(chave))   // the first column of a name wins
            m_indices.insert(chave, i);
        m_tipos.push_back(tipoDe(rec.field(i)));
        // -1 marks a column that is not CHAR or has no known length; lerLinha leaves its values
        // untouched.
        m_larguraChar.push_back(m_tipos.back() == TipoCampo::TextoFixo && rec.field(i).length() > 0
                                    ? rec.field(i).length() / bytesPorCaractere
                                    : -1);
    }
}

void ClientDataSet::lerLinha(QSqlQuery& q, std::vector<QVariant>& linha) const
{
    const int n = int(m_tipos.size());
    // Refills the caller's vector in place, so a sequential reading reuses one slot for every row.
    linha.clear();
    linha.reserve(n);
    for (int i = 0; i < n; ++i) {
        QVariant v = q.value(i);
        if (m_larguraChar[i] >= 0 && v.typeId() == QMetaType::QString) {
            QString s = v.toString();
            int conteudo = int(s.size());
            while (conteudo > 0 && s.at(conteudo - 1) == QLatin1Char(' '))
                --conteudo;
            // Padding is cut to the declared width but never into the content: for CHAR(3) holding
            // "AB" followed by 10 spaces, the width is max(3, 2) = 3 and "AB " remains.
            const int largura = std::max(m_larguraChar[i], conteudo);
            if (s.size() > largura) {
                s.truncate(largura);
                v = s;
            }
        }
        linha.push_back(v);
    }
}

bool ClientDataSet::linhaVisivel(const std::vector<QVariant>& linha) const
{
    if (!m_filtrado)
        return true;
    // The same test as reconstruirVisiveis: rendered text compared without letter case, so a date
    // filter is written as dd/mm/yyyy.
    const int col = indice(m_filtroCampo);
    return renderizar(linha[col], m_tipos[col], m_conexao ? m_conexao->trimChar() : true)
               .compare(m_filtroValor, Qt::CaseInsensitive) == 0;
}

void ClientDataSet::avancarSequencial()
{
    // One slot only; m_visiveis ends as {0} when a row was found, or empty, which makes eof true.
    m_linhas.resize(1);
    m_visiveis.clear();
    m_cursor = 0;
    while (m_consulta && m_consulta->next()) {
        lerLinha(*m_consulta, m_linhas[0]);
        if (linhaVisivel(m_linhas[0])) {
            m_visiveis.push_back(0);
            return;
        }
        // Rows the filter rejects are counted so that later filter changes can be refused.
        ++m_puladas;
    }
    m_linhas.clear();
    // Only a fetch error throws; a normal end leaves the dataset at eof with the query released.
    if (m_consulta && m_consulta->lastError().isValid())
        Conexao::lancar(m_consulta->lastError(), m_sql);
    m_consulta.reset();   // the end of the result: the statement is released
}

void ClientDataSet::soCompleto(const QString& operacao) const
{
    throw ErroDataset(
        QStringLiteral("%1 não está disponível numa leitura sequencial do conjunto de dados.").arg(operacao), QString(),
        m_sql);
}

void ClientDataSet::close()
{
    // Releasing the query here ends any sequential reading still in progress.
    m_consulta.reset();
    m_passadas = 0;
    m_puladas = 0;
    m_ativo = false;
    m_nomes.clear();
    m_indices.clear();
    m_tipos.clear();
    m_linhas.clear();
    m_visiveis.clear();
    m_cursor = 0;
    m_bof = true;
}

void ClientDataSet::setFiltro(const QString& campo, const QString& valor)
{
    if (m_sequencial && m_ativo) {
        // A sequential filter is accepted only while the first row is current and no row was
        // skipped, because earlier rows cannot be read again.
        if (m_passadas > 0 || m_puladas > 0)
            soCompleto(QStringLiteral("Filtro depois de percorrer linhas"));
        m_filtrado = true;
        m_filtroCampo = campo;
        m_filtroValor = valor;
        if (!eof() && !linhaVisivel(m_linhas[0])) {
            // The current row is counted as skipped here; avancarSequencial counts the ones it
            // rejects after it.
            ++m_puladas;
            avancarSequencial();
        }
        return;
    }
    m_filtrado = true;
    m_filtroCampo = campo;
    m_filtroValor = valor;
    reconstruirVisiveis();
}

void ClientDataSet::removeFiltro()
{
    if (!m_filtrado)
        return;
    if (m_sequencial && m_ativo) {
        // nothing skipped yet, or nothing left to show: the rows seen stay as they are
        if (m_puladas > 0 && !eof())
            soCompleto(QStringLiteral("Retirar o filtro depois de percorrer linhas"));
        m_filtrado = false;
        return;
    }
    m_filtrado = false;
    reconstruirVisiveis();
}

void ClientDataSet::setOrdem(const QString& campos, bool descendente)
{
    // An empty order is accepted in a sequential reading, since it asks for the query's order.
    if (m_sequencial && !campos.trimmed().isEmpty())
        soCompleto(QStringLiteral("Ordenação"));
    m_ordemCampos = campos;
    m_ordemDesc = descendente;
    if (!m_sequencial)
        reconstruirVisiveis();
}

void ClientDataSet::reconstruirVisiveis()
{
    // Any filter or order change returns the cursor to the first visible row.
    m_visiveis.clear();
    m_cursor = 0;
    m_bof = true;
    if (!m_ativo)
        return;
    int col = -1;
    if (m_filtrado)
        col = indice(m_filtroCampo);
    const bool trim = m_conexao ? m_conexao->trimChar() : true;
    for (int i = 0; i < int(m_linhas.size()); ++i) {
        if (col >= 0) {
            const QString t = renderizar(m_linhas[i][col], m_tipos[col], trim);
            if (t.compare(m_filtroValor, Qt::CaseInsensitive) != 0)
                continue;
        }
        m_visiveis.push_back(i);
    }
    if (!m_ordemCampos.trimmed().isEmpty()) {
        std::vector<int> cols;
        // Fields are separated by ";" and empty parts are skipped; an unknown name throws before
        // anything is sorted.
        for (const QString& c : m_ordemCampos.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            cols.push_back(indice(c.trimmed()));
        auto menor = [&](int a, int b) {
            for (int c : cols) {
                const QVariant& va = m_linhas[a][c];
                const QVariant& vb = m_linhas[b][c];
                // A null sorts before any value in ascending order, and after it in descending.
                if (va.isNull() != vb.isNull())
                    return va.isNull();
                // An unordered comparison, such as values of incomparable types, counts as equal
                // and moves on to the next column.
                const QPartialOrdering o = QVariant::compare(va, vb);
                if (o == QPartialOrdering::Less)
                    return true;
                if (o == QPartialOrdering::Greater)
                    return false;
            }
            return false;
        };
        // A stable sort keeps the query's order among equal rows; the descending comparator only
        // swaps its arguments, so ties keep that order too.
        if (m_ordemDesc)
            std::stable_sort(m_visiveis.begin(), m_visiveis.end(), [&](int a, int b) { return menor(b, a); });
        else
            std::stable_sort(m_visiveis.begin(), m_visiveis.end(), menor);
    }
}

void ClientDataSet::first()
{
    // In a sequential reading first is allowed only while the first row is still current, where it
    // changes nothing but bof.
    if (m_sequencial && m_passadas > 0)
        soCompleto(QStringLiteral("Voltar à primeira linha"));
    m_cursor = 0;
    m_bof = true;
}

void ClientDataSet::next()
{
    // Each step leaves the current row behind, counted in m_passadas; at eof nothing more is read.
    if (m_sequencial) {
        if (!eof()) {
            ++m_passadas;
            avancarSequencial();
        }
        m_bof = false;
        return;
    }
    // The cursor stops at the size of m_visiveis, which is the eof position.
    if (m_cursor < int(m_visiveis.size()))
        ++m_cursor;
    m_bof = false;
}

void ClientDataSet::irParaFim()
{
    if (m_sequencial) {
        // The current row counts as passed; the query is released so the remaining rows are never
        // fetched.
        if (!eof())
            ++m_passadas;
        m_consulta.reset();
        m_linhas.clear();
        m_visiveis.clear();
        m_cursor = 0;
    } else {
        m_cursor = int(m_visiveis.size());
    }
    m_bof = false;
}

bool ClientDataSet::isEmpty() const
{
    // A sequential reading is empty only when no row was passed and none is current.
    return m_sequencial ? m_passadas == 0 && eof() : m_visiveis.empty();
}

int ClientDataSet::recordCount() const
{
    if (m_sequencial)
        soCompleto(QStringLiteral("Contagem de linhas"));
    return int(m_visiveis.size());
}

void ClientDataSet::prior()
{
    if (m_sequencial)
        soCompleto(QStringLiteral("Voltar uma linha"));
    if (m_cursor > 0)
        --m_cursor;
    m_bof = m_cursor == 0;
}

void ClientDataSet::last()
{
    if (m_sequencial)
        soCompleto(QStringLiteral("Ir à última linha"));
    // With no rows the cursor stays 0, which already equals the size, so eof holds.
    m_cursor = m_visiveis.empty() ? 0 : int(m_visiveis.size()) - 1;
    m_bof = m_visiveis.empty();
}

bool ClientDataSet::eof() const
{
    return m_cursor >= int(m_visiveis.size());
}

int ClientDataSet::recNo() const
{
    // The current row's number is one more than the rows passed: after three next() calls over
    // three rows, eof and recNo is 3.
    if (m_sequencial)
        return eof() ? m_passadas : m_passadas + 1;
    // At eof the number of the last row is reported, or 0 when there are no rows.
    return eof() ? (m_visiveis.empty() ? 0 : int(m_visiveis.size())) : m_cursor + 1;
}

void ClientDataSet::setRecNo(int n)
{
    if (m_sequencial)
        soCompleto(QStringLiteral("Ir a uma linha"));
    // A number outside 1 to the row count leaves the cursor where it was.
    if (n >= 1 && n <= int(m_visiveis.size()))
        m_cursor = n - 1;
}

int ClientDataSet::indice(const QString& campo) const
{
    // Keys are stored in upper case, so "valor" misses on the first lookup and finds VALOR on the
    // second.
    auto it = m_indices.constFind(campo);
    if (it == m_indices.constEnd())
        it = m_indices.constFind(campo.toUpper());
    if (it != m_indices.constEnd())
        return it.value();
    throw ErroDataset(QStringLiteral("Campo '%1' não encontrado.").arg(campo));
}

const QVariant& ClientDataSet::celula(const QString& campo) const
{
    static const QVariant nulo;
    // The name is checked before eof, so an unknown column throws even when there is no current
    // row.
    const int c = indice(campo);
    if (eof())
        return nulo;
    return m_linhas[m_visiveis[m_cursor]][c];
}

ClientDataSet::TipoCampo ClientDataSet::tipo(const QString& campo) const
{
    return m_tipos[indice(campo)];
}

QString ClientDataSet::texto(const QString& campo) const
{
    const int c = indice(campo);
    if (eof())
        return {};
    // Without a connection, CHAR values are right-trimmed.
    return renderizar(m_linhas[m_visiveis[m_cursor]][c], m_tipos[c], m_conexao ? m_conexao->trimChar() : true);
}

QVariant ClientDataSet::valor(const QString& campo) const
{
    return celula(campo);
}

bool ClientDataSet::isNull(const QString& campo) const
{
    return celula(campo).isNull();
}

QString ClientDataSet::renderizar(const QVariant& v, TipoCampo tipo, bool trimChar)
{
    if (v.isNull() || !v.isValid())
        return {};
    switch (tipo) {
    case TipoCampo::TextoFixo: {
        QString s = v.toString();
        // Only trailing spaces are removed; leading ones stay.
        if (trimChar) {
            int fim = s.size();
            while (fim > 0 && s.at(fim - 1) == QLatin1Char(' '))
                --fim;
            s.truncate(fim);
        }
        return s;
    }
    case TipoCampo::Decimal:
        // A Decimal column arrives as a double from a floating column with precision, or as text
        // from the high-precision policy or the wrapper's cast.
        if (v.typeId() == QMetaType::Double)
            return flutuantePtBr(v.toDouble());
        return decimalPtBr(v.toString());
    case TipoCampo::Inteiro: return v.toString();
    case TipoCampo::Flutuante: return flutuantePtBr(v.toDouble());
    case TipoCampo::Data: return dataPtBr(v.toDate());
    case TipoCampo::DataHora: {
        const QDateTime dt = v.toDateTime();
        // A timestamp at exactly midnight renders as its date alone.
        if (dt.time() == QTime(0, 0))
            return dataPtBr(dt.date());
        return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case TipoCampo::Hora: return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case TipoCampo::Binario: return QString::fromUtf8(v.toByteArray());
    default: return v.toString();
    }
}
