/*
 * Keeps two copies of the rows, the values as read (m_originais) and the edited values (m_atuais),
 * plus m_visiveis, the internal indexes that reconstruir rebuilds from the filter and the order.
 * Public calls address rows by visible position: interna maps a position to an index into both
 * copies, and coluna maps a field name to a column; both throw ErroZomir when there is no match.
 * No log is stored. A row is pending when any column differs between the two copies under iguais,
 * so ChangeCount and alteracoes recompute it on every call. Every mutating call ends with avisar.
 */
#include "reference/dados/ConjuntoAlteravel.h"

#include "database/Dataset.h"

#include <algorithm>

namespace {

// Equal texts, a null and an empty text being different values.
bool iguais(const QString& a, const QString& b)
{
    return a.isNull() == b.isNull() && a == b;
}

}   // namespace

ConjuntoAlteravel::ConjuntoAlteravel(QStringList campos) : m_campos(std::move(campos)) {}

bool ConjuntoAlteravel::Alteracao::mudou(const QStringList& campos, const QString& campo) const
{
    const int i = campos.indexOf(campo);
    // An unknown field gives -1 and so false; value() returns a null text for an index past the
    // end of a list.
    return i >= 0 && !iguais(originais.value(i), atuais.value(i));
}

int ConjuntoAlteravel::coluna(const QString& campo) const
{
    const int i = m_campos.indexOf(campo);
    if (i < 0)
        throw ErroZomir(QStringLiteral("Campo inexistente na lista: %1").arg(campo));
    return i;
}

int ConjuntoAlteravel::interna(int linha) const
{
    // The message shows the row counted from 1: visible position 0 reads as row 1.
    if (linha < 0 || linha >= int(m_visiveis.size()))
        throw ErroZomir(QStringLiteral("Linha inexistente na lista: %1").arg(linha + 1));
    return m_visiveis[size_t(linha)];
}

void ConjuntoAlteravel::carregar(ClientDataSet& ds)
{
    std::vector<QStringList> linhas;
    linhas.reserve(size_t(ds.recordCount()));
    for (ds.first(); !ds.eof(); ds.next()) {
        QStringList l;
        for (const QString& c : m_campos)
            l << ((!ds.temCampo(c) || ds.isNull(c)) ? QString() : ds.texto(c));
        linhas.push_back(std::move(l));
    }
    carregar(linhas);
}

void ConjuntoAlteravel::carregar(const std::vector<QStringList>& linhas)
{
    m_originais = linhas;
    // Pads short rows with null texts so that every later at(c) for a known field stays in range.
    for (auto& l : m_originais)
        while (l.size() < m_campos.size())
            l << QString();
    // Both copies start equal, so no row counts as altered right after a load.
    m_atuais = m_originais;
    m_ordem.clear();
    m_filtro = {};
    m_ativo = true;
    reconstruir();
    avisar();
}

void ConjuntoAlteravel::fechar()
{
    m_originais.clear();
    m_atuais.clear();
    m_visiveis.clear();
    m_ordem.clear();
    m_filtro = {};
    m_ativo = false;
    avisar();
}

QString ConjuntoAlteravel::valor(int linha, const QString& campo) const
{
    return m_atuais[size_t(interna(linha))].at(coluna(campo));
}

QString ConjuntoAlteravel::valorOriginal(int linha, const QString& campo) const
{
    return m_originais[size_t(interna(linha))].at(coluna(campo));
}

// The index is internal and unchecked by interna: std::vector::at throws std::out_of_range, not
// ErroZomir.
QString ConjuntoAlteravel::valorInterno(int i, const QString& campo) const
{
    return m_atuais.at(size_t(i)).at(coluna(campo));
}

void ConjuntoAlteravel::setValor(int linha, const QString& campo, const QString& valor)
{
    const int c = coluna(campo);
    QString& atual = m_atuais[size_t(interna(linha))][c];
    // Writing the same value does nothing and sends no notice; a null and an empty text differ
    // here, so that write is an edit.
    if (iguais(atual, valor))
        return;
    atual = valor;
    // m_visiveis is not rebuilt, so an edited row keeps its position even when its new value would
    // move it or fail the filter.
    avisar();
}

bool ConjuntoAlteravel::alterada(int linha) const
{
    const int i = interna(linha);
    for (int c = 0; c < m_campos.size(); ++c)
        if (!iguais(m_originais[size_t(i)].at(c), m_atuais[size_t(i)].at(c)))
            return true;
    return false;
}

int ConjuntoAlteravel::localizar(const QString& campo, const QString& valor) const
{
    const int c = coluna(campo);
    for (int l = 0; l < int(m_visiveis.size()); ++l)
        if (m_atuais[size_t(m_visiveis[size_t(l)])].at(c) == valor)
            return l;
    return -1;
}

void ConjuntoAlteravel::setOrdem(const QString& campo)
{
    // coluna throws before m_ordem is touched, so an unknown name leaves the order unchanged.
    if (!campo.isEmpty())
        coluna(campo);
    m_ordem = campo;
    reconstruir();
    avisar();
}

void ConjuntoAlteravel::setFiltro(Filtro f)
{
    m_filtro = std::move(f);
    reconstruir();
    avisar();
}

void ConjuntoAlteravel::reconstruir()
{
    m_visiveis.clear();
    for (int i = 0; i < int(m_atuais.size()); ++i)
        if (!m_filtro || m_filtro(*this, i))
            m_visiveis.push_back(i);
    if (m_ordem.isEmpty())
        return;
    const int c = coluna(m_ordem);
    // Empty values first, then numbers by value, then other texts: a strict order whatever
    // the mix.
    struct Chave {
        int grupo;
        double numero;
        QString texto;
    };
    // Sized to all rows and indexed by internal index; only the visible entries are filled and
    // read.
    std::vector<Chave> chaves(m_atuais.size());
    for (int i : m_visiveis) {
        const QString& v = m_atuais[size_t(i)].at(c);
        bool numero = false;
        // Leading and trailing spaces are ignored for the number test. For the values "10", "9",
        // "" and "abc", the order is "", "9", "10", "abc". A text of spaces only is not empty and
        // is not a number, so it falls in group 2.
        const double d = v.trimmed().toDouble(&numero);
        chaves[size_t(i)] = {v.isEmpty() ? 0 : numero ? 1 : 2, numero ? d : 0.0, v};
    }
    std::stable_sort(m_visiveis.begin(), m_visiveis.end(), [&](int a, int b) {
        const Chave& x = chaves[size_t(a)];
        const Chave& y = chaves[size_t(b)];
        if (x.grupo != y.grupo)
            return x.grupo < y.grupo;
        if (x.grupo == 1 && x.numero != y.numero)
            return x.numero < y.numero;
        // QString comparison by UTF-16 code units; stable_sort keeps fully equal keys in read
        // order.
        return x.texto < y.texto;
    });
}

int ConjuntoAlteravel::ChangeCount() const
{
    return int(alteracoes().size());
}

void ConjuntoAlteravel::CancelUpdates()
{
    // Rebuilt because the filter and the order depend on the current values just restored.
    m_atuais = m_originais;
    reconstruir();
    avisar();
}

void ConjuntoAlteravel::MergeChangeLog()
{
    // The current values do not change, so the visible rows stay as they are.
    m_originais = m_atuais;
    avisar();
}

std::vector<ConjuntoAlteravel::Alteracao> ConjuntoAlteravel::alteracoes() const
{
    std::vector<Alteracao> r;
    for (size_t i = 0; i < m_atuais.size(); ++i) {
        bool mudou = false;
        for (int c = 0; c < m_campos.size() && !mudou; ++c)
            mudou = !iguais(m_originais[i].at(c), m_atuais[i].at(c));
        if (mudou)
            r.push_back({m_originais[i], m_atuais[i]});
    }
    return r;
}

void ConjuntoAlteravel::avisar()
{
    if (aoMudar)
        aoMudar();
}
