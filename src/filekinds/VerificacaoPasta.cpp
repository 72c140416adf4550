#include "filekinds/VerificacaoPasta.h"

#include "comum/Excecoes.h"
#include "filekinds/Geradores.h"
#include "filekinds/PartidasDobradas.h"
#include "generation/ArquivoRemessa.h"
#include "generation/Documento.h"
#include "generation/LogErros.h"
#include "generation/RegrasCampo.h"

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

// ---------------------------------------------------------------- the fields of a layout

struct CampoLido {
    const CampoLayout* layout;
    int inicio = 0;   // 0-based column
    int tamanho = 0;
    PapelCampo papel = PapelCampo::Texto;
    QString nome() const { return layout->nome; }
};

std::vector<CampoLido> camposDoKind(const Layout& layout)
{
    std::vector<CampoLido> r;
    int inicio = 0;
    for (const CampoLayout& c : layout) {
        r.push_back({&c, inicio, c.tamanho, c.papelLido()});
        inicio += c.tamanho;
    }
    return r;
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
            std::find_if(campos.begin(), campos.end(), [&](const CampoLido& c) { return nomes.contains(c.nome()); });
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
    PapelCampo papel;
    QString competencia;   // regras::competenciaDoCampo
    QString valor;         // the field as written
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
        : m_ctx(ctx), m_indice(indice), m_kind(kind), m_layout(kind.layout()), m_campos(camposDoKind(m_layout))
    {
        const auto tipo = std::find_if(m_campos.begin(), m_campos.end(),
                                       [](const CampoLido& c) { return c.papel == PapelCampo::TipoPessoa; });
        m_tipoPessoa = tipo == m_campos.end() ? nullptr : &*tipo;
        for (const Vinculo& v : vinculos()) {
            if (v.mestre == kind.nome) {
                m_chaveMestre = camposChave(m_campos, v.chave);
                m_ctx.chaves[kind.nome];   // the file is in the folder, even without lines
            }
            if (v.referentes.contains(kind.nome)) {
                m_mestre = v.mestre;
                m_chaveReferente = camposChave(m_campos, v.chave);
                const auto ano = std::find_if(m_campos.begin(), m_campos.end(),
                                              [&](const CampoLido& c) { return c.nome() == v.campoAnoAnterior; });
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
        const QStringView tipoPessoa =
            m_tipoPessoa ? QStringView(linha).mid(m_tipoPessoa->inicio, m_tipoPessoa->tamanho) : QStringView();
        for (const CampoLido& c : m_campos)
            verificarCampo(numero, c, QStringView(linha).mid(c.inicio, c.tamanho),
                           m_tipoPessoa ? &tipoPessoa : nullptr);
        if (!m_chaveMestre.empty())
            m_ctx.chaves[m_kind.nome].insert(chave(linha, m_chaveMestre));
        if (!m_chaveReferente.empty())
            m_ctx.referencias[m_mestre].push_back(
                {m_indice, numero, chave(linha, m_chaveReferente), m_chaveReferente.back()->nome(),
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

    void verificarCampo(int numero, const CampoLido& c, QStringView v, const QStringView* tipoPessoa)
    {
        const QString problema = regras::problemaCampo(*c.layout, v, tipoPessoa);
        if (!problema.isEmpty()) {
            m_ctx.problema(m_indice, numero, c.nome(), problema, aspas(v));
            return;
        }
        const QString competencia = regras::competenciaDoCampo(c.papel, v);
        if (!competencia.isEmpty())
            m_ctx.competencias.push_back({m_indice, numero, c.nome(), c.papel, competencia, v.toString()});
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
    const Layout m_layout;
    std::vector<CampoLido> m_campos;
    const CampoLido* m_tipoPessoa = nullptr;
    std::vector<const CampoLido*> m_chaveMestre;
    std::vector<const CampoLido*> m_chaveReferente;
    const CampoLido* m_campoAno = nullptr;
    QString m_mestre;
    int m_linhasUtf8 = 0;
    int m_primeiraUtf8 = 0;
    QString m_exemploUtf8;
    QString m_bytesUtf8;
};

// The competence most lines carry: the most frequent year and month of the competence fields,
// or the most frequent fiscal year when no line carries a month; the dates of the month only
// when no line carries either.
QString competenciaDaPasta(const std::vector<ValorCompetencia>& valores)
{
    std::map<QString, int> anoMes, ano, datas;
    for (const ValorCompetencia& v : valores)
        ++(v.papel == PapelCampo::DataDoMes ? datas : v.competencia.size() == 6 ? anoMes : ano)[v.competencia];
    auto maisFrequente = [](const std::map<QString, int>& m) {
        return std::max_element(m.begin(), m.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    };
    for (const auto* m : {&anoMes, &ano, &datas})
        if (!m->empty())
            return maisFrequente(*m);
    return {};
}

void verificarCompetencias(Contexto& ctx, const QString& competencia)
{
    for (const ValorCompetencia& v : ctx.competencias) {
        const QString problema = regras::problemaCompetencia(v.papel, v.competencia, competencia);
        if (!problema.isEmpty())
            ctx.problema(v.arquivo, v.linha, v.campo, problema, aspas(v.valor));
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
