#include "filekinds/VerificacaoPasta.h"

#include "comum/Excecoes.h"
#include "filekinds/Geradores.h"
#include "filekinds/PartidasDobradas.h"
#include "generation/ArquivoRemessa.h"
#include "generation/Documento.h"
#include "generation/LogErros.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <map>

namespace {

using enum TipoRet;

// ---------------------------------------------------------------- the fields of a layout

// What the check reads in a field.
enum class Papel {
    Livre,       // free text, or a constant of the layout
    Numero,      // digits only
    SimNao,      // "S" or "N"
    Cpf,         // a CPF: 11 digits (a text field may be blank: no document)
    CpfOuCnpj,   // a CNPJ (digits or the alphanumeric form), or a CPF with zeros in front
    Data,        // AAAAMMDD or zeros
    Valor,       // an amount as the formatter writes it
    Ano,         // the fiscal year being reported
    AnoMes,      // the year and month being reported
};

// The fields that carry the competence: the fiscal year (campo::mexer) and the year and month
// (campo::anoMes, or the kind's own column of the same value).
bool campoAno(const QString& nome)
{
    return nome == QLatin1String("Mexer");
}

bool campoAnoMes(const QString& nome)
{
    return nome == QStringLiteral("ANO/MÊS") || nome == QStringLiteral("competência") ||
           nome == QLatin1String("ANOMES");
}

// Fields that carry a tax number, by their names in the court's tables.
bool campoDocumento(const QString& nome)
{
    const QString n = nome.toUpper();
    return n.contains(QLatin1String("CPF")) || n.contains(QLatin1String("CNPJ")) || n == QLatin1String("DOC") ||
           n == QLatin1String("INSMF");
}

// Fields that the court's tables mark numeric and define as the flags "S" or "N".
bool campoSimNao(const QString& kind, const QString& nome)
{
    return kind == QLatin1String("EMPENHO") &&
           (nome == QLatin1String("PRESTACAO") || nome == QLatin1String("EMPENHO_FOLHA"));
}

// A name that the court's table gives to several fields of a layout carries the field's
// number in the table ("Mexer (16)"); the field is what the name without it says.
QString semNumeroDoCampo(const QString& nome)
{
    static const QRegularExpression numero(QStringLiteral(" \\(\\d+\\)$"));
    return QString(nome).remove(numero);
}

Papel papelDoCampo(const QString& kind, const CampoLayout& c)
{
    const QString nome = semNumeroDoCampo(c.nome);
    if (campoSimNao(kind, nome) && c.tamanho == 1)
        return Papel::SimNao;
    if (campoAno(nome) && c.tamanho == 4)
        return Papel::Ano;
    if (campoAnoMes(nome) && c.tamanho == 6)
        return Papel::AnoMes;
    if (campoDocumento(nome) && c.tamanho == 11)
        return Papel::Cpf;
    if (campoDocumento(nome) && c.tamanho == 14 && c.tipo != S && c.tipo != C)
        return Papel::CpfOuCnpj;
    switch (c.tipo) {
    case N:
    case I: return Papel::Numero;
    case D: return Papel::Data;
    case V: return Papel::Valor;
    default: return Papel::Livre;
    }
}

struct CampoLido {
    QString nome;
    int inicio = 0;   // 0-based column
    int tamanho = 0;
    Papel papel = Papel::Livre;
    bool texto = false;   // a field of kind S or C
};

std::vector<CampoLido> camposDoKind(const Kind& k)
{
    std::vector<CampoLido> r;
    int inicio = 0;
    for (const CampoLayout& c : k.layout()) {
        r.push_back({c.nome, inicio, c.tamanho, papelDoCampo(k.nome, c), c.tipo == S || c.tipo == C});
        inicio += c.tamanho;
    }
    return r;
}

// ---------------------------------------------------------------- field checks

bool soDigitos(QStringView v)
{
    return std::all_of(v.begin(), v.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool soZeros(QStringView v)
{
    return std::all_of(v.begin(), v.end(), [](QChar c) { return c == u'0'; });
}

// The check digits of a tax number, by the same check the generation uses (CNPJ: tipo "1",
// CPF: tipo "2").
bool documentoConfere(const QString& numero, bool cnpj)
{
    return documentoValido(numero, cnpj ? QStringLiteral("1") : QStringLiteral("2"));
}

bool dataValida(QStringView v)
{
    if (!soDigitos(v) || v.size() != 8)
        return false;
    if (soZeros(v))
        return true;
    return QDate(v.mid(0, 4).toInt(), v.mid(4, 2).toInt(), v.mid(6, 2).toInt()).isValid();
}

// An amount as the formatter writes it: the field's width, the first column a sign or a digit,
// then digits, a point and two decimals.
bool valorValido(QStringView v)
{
    const qsizetype n = v.size();
    if (n < 4 || v[n - 3] != u'.' || !soDigitos(v.mid(n - 2)) || !soDigitos(v.mid(1, n - 4)))
        return false;
    return v[0] == u'-' || (v[0] >= u'0' && v[0] <= u'9');
}

QString aspas(QStringView v)
{
    return u'"' + v.toString() + u'"';
}

// ---------------------------------------------------------------- links between files

// A file whose lines name a record of another file of the month: a commitment of the
// commitment file, a process of a process file. A record not found may have been sent in an
// earlier month, so a miss is a warning.
struct Vinculo {
    QString mestre;             // the kind that holds the records
    QStringList referentes;     // the kinds that name them
    QStringList chave;          // the fields of the key; "A|B": the first of the two the layout has
    QString campoAnoAnterior;   // a key field whose year before the competence's means an earlier year
    QString oQue;               // "empenho"
};

const std::vector<Vinculo>& vinculos()
{
    static const std::vector<Vinculo> v = {
        {QStringLiteral("EMPENHO"),
         {QStringLiteral("LIQUIDACAO"), QStringLiteral("ANULACAOLIQUIDACAO"), QStringLiteral("LIQUIDACAONOTAFISCAL"),
          QStringLiteral("PAGAMENTOMENSAL"), QStringLiteral("ANULACAOPAGAMENTOMENSAL"),
          QStringLiteral("RETENCAOEMPENHO")},
         {QStringLiteral("ANO_EMPENHO"), QStringLiteral("UNIDADE"), QStringLiteral("EMPENHO|NEMPG")},
         QStringLiteral("ANO_EMPENHO"),
         QStringLiteral("empenho")},
        {QStringLiteral("LICITACAO"),
         {QStringLiteral("ITEMLICITACAO"), QStringLiteral("PARTICIPANTELICITACAO")},
         {QStringLiteral("PROCLIC")},
         {},
         QStringLiteral("processo")},
        {QStringLiteral("LICITACAODISPENSA"),
         {QStringLiteral("ITEMLICITACAODISPENSA")},
         {QStringLiteral("PROCLIC")},
         {},
         QStringLiteral("processo")},
        {QStringLiteral("ADESAOATALICITACAO"),
         {QStringLiteral("ITEMADESAOATA")},
         {QStringLiteral("PROCLIC")},
         {},
         QStringLiteral("processo")},
    };
    return v;
}

// The positions of a link's key in a kind's fields; empty when the layout lacks one of them.
std::vector<const CampoLido*> camposChave(const std::vector<CampoLido>& campos, const QStringList& chave)
{
    std::vector<const CampoLido*> r;
    for (const QString& alternativas : chave) {
        const QStringList nomes = alternativas.split(u'|');
        const auto it =
            std::find_if(campos.begin(), campos.end(), [&](const CampoLido& c) { return nomes.contains(c.nome); });
        if (it == campos.end())
            return {};
        r.push_back(&*it);
    }
    return r;
}

struct Referencia {
    int arquivo;   // index in Contexto::arquivos
    int linha;
    QString chave;
    QString campo;   // the last field of the key (the number)
    QString ano;     // the value of the link's year field, when it has one
};

// ---------------------------------------------------------------- the walk over the folder

struct ValorCompetencia {
    int arquivo;
    int linha;
    QString campo;
    QString valor;
};

struct Contexto {
    std::vector<ArquivoVerificado> arquivos;
    std::vector<std::vector<ProblemaVerificacao>> problemas;   // per file
    std::vector<ValorCompetencia> competencias;
    QHash<QString, QSet<QString>> chaves;                  // master kind -> keys of its lines
    QHash<QString, std::vector<Referencia>> referencias;   // master kind -> lines that name one

    void problema(int arquivo, int linha, const QString& campo, const QString& problema, const QString& encontrado,
                  GravidadeVerificacao g = GravidadeVerificacao::Erro)
    {
        problemas[arquivo].push_back({arquivos[arquivo].arquivo, linha, campo, problema, encontrado, g});
    }
};

// Bytes of Windows-1252 that have no character.
bool byteIndefinido(unsigned char b)
{
    return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

QString hexa(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes.toByteArray().toHex(' ').toUpper());
}

class LeitorArquivo {
public:
    LeitorArquivo(Contexto& ctx, int indice, const Kind& kind)
        : m_ctx(ctx), m_indice(indice), m_kind(kind), m_campos(camposDoKind(kind))
    {
        for (const Vinculo& v : vinculos()) {
            if (v.mestre == kind.nome) {
                m_chaveMestre = camposChave(m_campos, v.chave);
                m_ctx.chaves[kind.nome];   // the file is in the folder, even without lines
            }
            if (v.referentes.contains(kind.nome)) {
                m_mestre = v.mestre;
                m_chaveReferente = camposChave(m_campos, v.chave);
                const auto ano = std::find_if(m_campos.begin(), m_campos.end(),
                                              [&](const CampoLido& c) { return c.nome == v.campoAnoAnterior; });
                m_campoAno = ano == m_campos.end() || v.campoAnoAnterior.isEmpty() ? nullptr : &*ano;
            }
        }
    }

    void ler(QFile& f)
    {
        int numero = 0;
        int linhasSoLF = 0;
        while (!f.atEnd()) {
            QByteArray bruta = f.readLine();
            ++numero;
            bool fimLF = bruta.endsWith('\n');
            if (fimLF)
                bruta.chop(1);
            bool fimCR = bruta.endsWith('\r');
            if (fimCR)
                bruta.chop(1);
            if (fimLF && !fimCR) {
                ++linhasSoLF;
                m_ctx.problema(m_indice, numero, {}, QStringLiteral("linha termina só com LF (falta o CR)"),
                               QStringLiteral("LF"));
            } else if (!fimLF) {
                m_ctx.problema(m_indice, numero, {}, QStringLiteral("última linha sem CR LF no fim"),
                               fimCR ? QStringLiteral("CR sem LF") : QStringLiteral("fim do arquivo"));
            }
            lerLinha(numero, bruta);
        }
        m_ctx.arquivos[m_indice].linhas = numero;
        if (m_linhasUtf8 > 0)
            m_ctx.problema(m_indice, m_primeiraUtf8, {},
                           QStringLiteral("arquivo em UTF-8 (o tribunal recebe Windows-1252)"),
                           QStringLiteral("%1 gravado como %2, em %3 linha(s)")
                               .arg(aspas(m_exemploUtf8), m_bytesUtf8, QString::number(m_linhasUtf8)));
        if (m_kind.largura == 0 && numero > 0)
            m_ctx.problema(m_indice, 0, {}, QStringLiteral("o tipo de arquivo não tem leiaute e deve ficar vazio"),
                           QStringLiteral("%1 linha(s)").arg(numero));
    }

private:
    void lerLinha(int numero, const QByteArray& bruta)
    {
        const QString linha = decodificar(numero, bruta);
        if (m_kind.largura == 0)
            return;
        const int cr = linha.indexOf(u'\r');
        if (cr >= 0)
            m_ctx.problema(m_indice, numero, {}, QStringLiteral("CR no meio da linha"),
                           QStringLiteral("CR na coluna %1").arg(cr + 1));
        if (linha.size() != m_kind.largura) {
            // the fields are not where the layout puts them: they are not read
            m_ctx.problema(m_indice, numero, {},
                           (linha.size() < m_kind.largura
                                ? QStringLiteral("linha curta (o leiaute pede %1 caracteres)")
                                : QStringLiteral("linha longa (o leiaute pede %1 caracteres)"))
                               .arg(m_kind.largura),
                           QStringLiteral("%1 caracteres").arg(linha.size()));
            return;
        }
        for (const CampoLido& c : m_campos)
            verificarCampo(numero, c, QStringView(linha).mid(c.inicio, c.tamanho));
        if (!m_chaveMestre.empty())
            m_ctx.chaves[m_kind.nome].insert(chave(linha, m_chaveMestre));
        if (!m_chaveReferente.empty())
            m_ctx.referencias[m_mestre].push_back(
                {m_indice, numero, chave(linha, m_chaveReferente), m_chaveReferente.back()->nome,
                 m_campoAno ? linha.mid(m_campoAno->inicio, m_campoAno->tamanho) : QString()});
    }

    // The line's text: Windows-1252, or UTF-8 when the line is plainly UTF-8 (then the file is
    // reported once, and its fields are still read where the characters put them).
    QString decodificar(int numero, const QByteArray& bruta)
    {
        const bool ascii = std::all_of(bruta.begin(), bruta.end(), [](char b) { return (unsigned char)b < 0x80; });
        if (ascii)
            return QString::fromLatin1(bruta);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString comoUtf8 = utf8.decode(bruta);
        if (!utf8.hasError()) {
            if (m_linhasUtf8++ == 0) {
                m_primeiraUtf8 = numero;
                // the first character written in more than one byte
                for (qsizetype i = 0; i < comoUtf8.size(); ++i) {
                    const QByteArray um = comoUtf8.mid(i, 1).toUtf8();
                    if (um.size() > 1) {
                        m_exemploUtf8 = comoUtf8.mid(i, 1);
                        m_bytesUtf8 = hexa(um);
                        break;
                    }
                }
            }
            return comoUtf8;
        }
        for (qsizetype i = 0; i < bruta.size(); ++i)
            if (byteIndefinido((unsigned char)bruta[i]))
                m_ctx.problema(m_indice, numero, {}, QStringLiteral("byte que não é caractere do Windows-1252"),
                               QStringLiteral("%1 na coluna %2").arg(hexa(bruta.mid(i, 1))).arg(i + 1));
        return ArquivoRemessa::deWindows1252(bruta);
    }

    void verificarCampo(int numero, const CampoLido& c, QStringView v)
    {
        auto problema = [&](const QString& texto) { m_ctx.problema(m_indice, numero, c.nome, texto, aspas(v)); };
        switch (c.papel) {
        case Papel::Livre: return;
        case Papel::Numero:
            if (!soDigitos(v))
                problema(QStringLiteral("campo numérico com caractere que não é dígito"));
            return;
        case Papel::SimNao:
            if (v != u"S" && v != u"N")
                problema(QStringLiteral("campo de S ou N com outro valor"));
            return;
        case Papel::Cpf:
            if (c.texto && v.trimmed().isEmpty())
                return;
            if (!soDigitos(v))
                problema(QStringLiteral("campo numérico com caractere que não é dígito"));
            else if (!soZeros(v) && !documentoConfere(v.toString(), false))
                problema(QStringLiteral("dígito verificador do CPF não confere"));
            return;
        case Papel::CpfOuCnpj:
            if (!cnpjBemFormado(v))
                problema(QStringLiteral("campo numérico com caractere que não é dígito"));
            else if (soZeros(v))
                return;
            else if (!documentoConfere(v.toString(), true) &&
                     !(v.startsWith(u"000") && soDigitos(v) && documentoConfere(v.mid(3).toString(), false)))
                problema(QStringLiteral("dígito verificador do CPF ou CNPJ não confere"));
            return;
        case Papel::Data:
            if (!dataValida(v))
                problema(QStringLiteral("data inválida (use AAAAMMDD, ou zeros sem data)"));
            return;
        case Papel::Valor:
            if (!valorValido(v))
                problema(QStringLiteral("valor mal formado (sinal ou dígito, dígitos, ponto e dois decimais)"));
            return;
        case Papel::Ano:
            if (!soDigitos(v) || soZeros(v))
                problema(QStringLiteral("exercício inválido"));
            else
                m_ctx.competencias.push_back({m_indice, numero, c.nome, v.toString()});
            return;
        case Papel::AnoMes:
            if (!soDigitos(v) || v.mid(4).toInt() < 1 || v.mid(4).toInt() > 12)
                problema(QStringLiteral("competência inválida (use AAAAMM)"));
            else
                m_ctx.competencias.push_back({m_indice, numero, c.nome, v.toString()});
            return;
        }
    }

    static QString chave(const QString& linha, const std::vector<const CampoLido*>& campos)
    {
        QStringList partes;
        for (const CampoLido* c : campos)
            partes << linha.mid(c->inicio, c->tamanho).trimmed();
        return partes.join(u'/');
    }

    Contexto& m_ctx;
    int m_indice;
    const Kind& m_kind;
    std::vector<CampoLido> m_campos;
    std::vector<const CampoLido*> m_chaveMestre;
    std::vector<const CampoLido*> m_chaveReferente;
    const CampoLido* m_campoAno = nullptr;
    QString m_mestre;
    int m_linhasUtf8 = 0;
    int m_primeiraUtf8 = 0;
    QString m_exemploUtf8;
    QString m_bytesUtf8;
};

// The competence most lines carry: the most frequent year and month, or the most frequent year
// when no line carries a month.
QString competenciaDaPasta(const std::vector<ValorCompetencia>& valores)
{
    std::map<QString, int> anoMes, ano;
    for (const ValorCompetencia& v : valores)
        ++(v.valor.size() == 6 ? anoMes : ano)[v.valor];
    auto maisFrequente = [](const std::map<QString, int>& m) {
        return std::max_element(m.begin(), m.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    };
    if (!anoMes.empty())
        return maisFrequente(anoMes);
    if (!ano.empty())
        return maisFrequente(ano);
    return {};
}

void verificarCompetencias(Contexto& ctx, const QString& competencia)
{
    if (competencia.isEmpty())
        return;
    const QString anoPasta = competencia.left(4);
    for (const ValorCompetencia& v : ctx.competencias) {
        if (v.valor.size() == 6 && competencia.size() == 6 && v.valor != competencia)
            ctx.problema(v.arquivo, v.linha, v.campo,
                         QStringLiteral("competência diferente da pasta (%1)").arg(competencia), aspas(v.valor));
        else if (v.valor.left(4) != anoPasta)
            ctx.problema(v.arquivo, v.linha, v.campo, QStringLiteral("exercício diferente da pasta (%1)").arg(anoPasta),
                         aspas(v.valor));
    }
}

void verificarVinculos(Contexto& ctx, const QString& competencia)
{
    const QString anoPasta = competencia.left(4);
    for (const Vinculo& v : vinculos()) {
        const auto refs = ctx.referencias.constFind(v.mestre);
        if (refs == ctx.referencias.cend() || refs->empty())
            continue;
        const QString arquivoMestre = v.mestre + QStringLiteral(".REM");
        const auto chaves = ctx.chaves.constFind(v.mestre);
        if (chaves == ctx.chaves.cend()) {
            // no file of the master kind: one warning per file that names its records
            QSet<int> avisados;
            for (const Referencia& r : *refs)
                if (!avisados.contains(r.arquivo)) {
                    avisados.insert(r.arquivo);
                    ctx.problema(r.arquivo, 0, {},
                                 QStringLiteral("%1 não está na pasta: os %2s deste arquivo não foram conferidos")
                                     .arg(arquivoMestre, v.oQue),
                                 QStringLiteral("sem %1").arg(arquivoMestre), GravidadeVerificacao::Advertencia);
                }
            continue;
        }
        for (const Referencia& r : *refs) {
            if (chaves->contains(r.chave))
                continue;
            // a record of an earlier year is certainly of an earlier month
            if (!r.ano.isEmpty() && anoPasta.size() == 4 && r.ano < anoPasta)
                continue;
            ctx.problema(r.arquivo, r.linha, r.campo,
                         QStringLiteral("%1 não está no %2 desta pasta (confira se é de um mês anterior)")
                             .arg(v.oQue, arquivoMestre),
                         aspas(r.chave), GravidadeVerificacao::Advertencia);
        }
    }
}

// A problem that every line of a file has (a file written with LF only, a file of another
// competence) is reported once for the file.
void agruparRepetidos(std::vector<ProblemaVerificacao>& problemas, int linhas)
{
    if (linhas < 2)
        return;
    QHash<QString, int> contagem;
    auto chave = [](const ProblemaVerificacao& p) {
        return p.campo + u'\x1f' + p.problema + u'\x1f' + p.encontrado + u'\x1f' + QString::number(int(p.gravidade));
    };
    for (const ProblemaVerificacao& p : problemas)
        if (p.linha > 0)
            ++contagem[chave(p)];
    std::vector<ProblemaVerificacao> r;
    QSet<QString> feitos;
    for (const ProblemaVerificacao& p : problemas) {
        const QString k = chave(p);
        if (p.linha == 0 || contagem.value(k) != linhas) {
            r.push_back(p);
        } else if (!feitos.contains(k)) {
            feitos.insert(k);
            ProblemaVerificacao todas = p;
            todas.linha = 0;
            todas.encontrado += QStringLiteral(" (em todas as %1 linhas)").arg(linhas);
            r.push_back(todas);
        }
    }
    problemas = std::move(r);
}

}   // namespace

int ResultadoVerificacao::erros() const
{
    return int(std::count_if(problemas.begin(), problemas.end(), [](const auto& p) { return p.erro(); }));
}

int ResultadoVerificacao::advertencias() const
{
    return int(problemas.size()) - erros();
}

int ResultadoVerificacao::linhas() const
{
    int n = 0;
    for (const ArquivoVerificado& a : arquivos)
        n += a.linhas;
    return n;
}

ResultadoVerificacao verificarPasta(const QString& pasta)
{
    const QDir dir(pasta);
    if (!QFileInfo(pasta).isDir() || !dir.isReadable())
        throw ErroES(
            QStringLiteral("Pasta inexistente ou sem permissão de leitura: %1").arg(QDir::toNativeSeparators(pasta)),
            pasta);
    ResultadoVerificacao r;
    r.pasta = dir.absolutePath();
    Contexto ctx;
    const QFileInfoList arquivos =
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : arquivos) {
        const QString nome = info.fileName();
        const Kind* kind = nullptr;
        if (nome.endsWith(QLatin1String(".rem"), Qt::CaseInsensitive))
            kind = kindPorNome(nome.chopped(4).toUpper());
        if (!kind) {
            r.desconhecidos << nome;
            continue;
        }
        const int indice = int(ctx.arquivos.size());
        ctx.arquivos.push_back({nome, kind->nome, 0, 0, 0});
        ctx.problemas.emplace_back();
        QFile f(info.absoluteFilePath());
        if (!f.open(QIODevice::ReadOnly)) {
            ctx.problema(indice, 0, {}, QStringLiteral("não foi possível ler o arquivo"), f.errorString());
            continue;
        }
        LeitorArquivo(ctx, indice, *kind).ler(f);
        if (f.error() != QFileDevice::NoError)
            ctx.problema(indice, 0, {}, QStringLiteral("erro ao ler o arquivo"), f.errorString());
    }
    r.competencia = competenciaDaPasta(ctx.competencias);
    verificarCompetencias(ctx, r.competencia);
    verificarVinculos(ctx, r.competencia);
    for (const ProblemaPartidas& p : verificarPartidasDobradas(pasta))
        for (std::size_t i = 0; i < ctx.arquivos.size(); ++i)
            if (ctx.arquivos[i].arquivo == p.arquivo)
                ctx.problema(int(i), 0, {}, p.problema, p.encontrado);
    for (std::size_t i = 0; i < ctx.arquivos.size(); ++i) {
        auto& ps = ctx.problemas[i];
        std::stable_sort(ps.begin(), ps.end(), [](const auto& a, const auto& b) { return a.linha < b.linha; });
        agruparRepetidos(ps, ctx.arquivos[i].linhas);
        ArquivoVerificado& a = ctx.arquivos[i];
        for (const ProblemaVerificacao& p : ps)
            ++(p.erro() ? a.erros : a.advertencias);
        r.problemas.insert(r.problemas.end(), ps.begin(), ps.end());
    }
    r.arquivos = std::move(ctx.arquivos);
    return r;
}

QStringList linhasProblemas(const ResultadoVerificacao& r)
{
    QStringList l;
    for (const ProblemaVerificacao& p : r.problemas) {
        QString t = p.arquivo + u':';
        t += p.linha > 0 ? QString::number(p.linha) + u':' : QString();
        t += u' ';
        if (!p.campo.isEmpty())
            t += p.campo + QStringLiteral(": ");
        if (!p.erro())
            t += QStringLiteral("advertência: ");
        t += p.problema + QStringLiteral("; encontrado: ") + p.encontrado;
        l << t;
    }
    return l;
}

QStringList linhasResumo(const ResultadoVerificacao& r)
{
    QStringList l;
    const QString formato = QStringLiteral("%1 %2 %3 %4");
    l << formato.arg(QStringLiteral("ARQUIVO"), -36)
             .arg(QStringLiteral("LINHAS"), 8)
             .arg(QStringLiteral("ERROS"), 7)
             .arg(QStringLiteral("ADVERTÊNCIAS"), 13);
    for (const ArquivoVerificado& a : r.arquivos)
        l << formato.arg(a.arquivo, -36).arg(a.linhas, 8).arg(a.erros, 7).arg(a.advertencias, 13);
    l << formato.arg(QStringLiteral("%1 arquivo(s)").arg(r.arquivos.size()), -36)
             .arg(r.linhas(), 8)
             .arg(r.erros(), 7)
             .arg(r.advertencias(), 13);
    if (r.competencia.size() == 6)
        l << QStringLiteral("Competência: %1/%2").arg(r.competencia.mid(4), r.competencia.left(4));
    else if (!r.competencia.isEmpty())
        l << QStringLiteral("Exercício: %1").arg(r.competencia);
    if (!r.desconhecidos.isEmpty())
        l << QStringLiteral("Não conferidos (nome que não é de arquivo de remessa): %1")
                 .arg(r.desconhecidos.join(QStringLiteral(", ")));
    return l;
}
