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
#include <cerrno>
#include <cstring>
#include <map>
#include <tuple>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

// ---------------------------------------------------------------- the walk over the folder

// Only this many problems of one rule (field, problem, severity) are kept per file; the rest are
// counted.
constexpr int kGuardadosPorRegra = 100;

// The problems of one rule in one file: the first ones, and how many in all.
struct GrupoProblemas {
    std::vector<ProblemaVerificacao> primeiros;
    int total = 0;
    bool mesmoEncontrado = true;   // every occurrence found the same text
};

// The lines of a file whose value of a competence field is one competence.
struct GrupoCompetencia {
    int total = 0;
    std::vector<std::pair<int, QString>> primeiras;   // line, the field as written
};

// The lines of a file that name a record the folder's master file must hold, by the value of
// the link's year field (empty without one), when the master file lacks them.
struct GrupoFaltas {
    int total = 0;
    std::vector<std::pair<int, QString>> primeiras;   // line, key
    QString campo;                                    // the last field of the key
};

struct Contexto {
    std::vector<ArquivoVerificado> arquivos;
    std::vector<std::map<std::tuple<int, QString, QString>, GrupoProblemas>> problemas;   // per file
    // (file, field, role, competence) -> lines
    std::map<std::tuple<int, QString, int, QString>, GrupoCompetencia> competencias;
    QHash<QString, QSet<QString>> chaves;   // master kind -> keys of its lines
    // (file, year) -> lines whose record is missing from the master file
    std::map<std::pair<int, QString>, GrupoFaltas> faltas;
    std::map<int, QString> semMestre;   // file -> the master kind that is not in the folder

    void problema(int arquivo, int linha, const QString& campo, const QString& problema, const QString& encontrado,
                  GravidadeVerificacao g = GravidadeVerificacao::Erro, int vezes = 1)
    {
        GrupoProblemas& grupo = problemas[arquivo][{int(g), campo, problema}];
        if (grupo.total > 0 && grupo.primeiros.front().encontrado != encontrado)
            grupo.mesmoEncontrado = false;
        grupo.total += vezes;
        if (grupo.primeiros.size() < std::size_t(kGuardadosPorRegra))
            grupo.primeiros.push_back({arquivos[arquivo].arquivo, linha, campo, problema, encontrado, g});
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

// The lines of a file, read in blocks: a line is handed over without its LF, and only its first
// `limite` bytes are kept (`tamanho` is its whole length).
class LinhasArquivo {
public:
    LinhasArquivo(QIODevice& f, qsizetype limite) : m_f(f), m_limite(limite) {}

    bool proxima(QByteArray& linha, qint64& tamanho, bool& fimLF)
    {
        linha.clear();
        tamanho = 0;
        fimLF = false;
        bool algo = false;
        for (;;) {
            if (m_pos >= m_bloco.size()) {
                m_bloco.resize(1 << 16);
                const qint64 n = m_f.read(m_bloco.data(), m_bloco.size());
                m_bloco.resize(n > 0 ? qsizetype(n) : 0);
                m_pos = 0;
                if (n <= 0)
                    return algo;
            }
            algo = true;
            const qsizetype lf = m_bloco.indexOf('\n', m_pos);
            const qsizetype fim = lf < 0 ? m_bloco.size() : lf;
            const qsizetype n = fim - m_pos;
            if (linha.size() < m_limite)
                linha.append(m_bloco.constData() + m_pos, std::min(n, m_limite - linha.size()));
            tamanho += n;
            m_pos = fim;
            if (lf >= 0) {
                ++m_pos;
                fimLF = true;
                return true;
            }
        }
    }

private:
    QIODevice& m_f;
    qsizetype m_limite;
    QByteArray m_bloco;
    qsizetype m_pos = 0;
};

class LeitorArquivo {
public:
    LeitorArquivo(Contexto& ctx, int indice, const Kind& kind)
        : m_ctx(ctx), m_indice(indice), m_kind(kind), m_layout(kind.layout()), m_largura(larguraLayout(m_layout)),
          m_campos(camposDoKind(m_layout))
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

    void ler(QIODevice& f)
    {
        // A line far longer than the layout's is not read whole: its first bytes only.
        const qsizetype limite = qsizetype(m_largura) * 2 + 64;
        LinhasArquivo linhas(f, limite);
        int numero = 0;
        QByteArray bruta;
        qint64 tamanho = 0;
        bool fimLF = false;
        while (linhas.proxima(bruta, tamanho, fimLF)) {
            ++numero;
            const bool cortada = tamanho > bruta.size();
            const bool fimCR = !cortada && bruta.endsWith('\r');
            if (fimCR)
                bruta.chop(1);
            if (fimLF && !fimCR) {
                m_ctx.problema(m_indice, numero, {}, QStringLiteral("linha termina só com LF (falta o CR)"),
                               QStringLiteral("LF"));
            } else if (!fimLF) {
                m_ctx.problema(m_indice, numero, {}, QStringLiteral("última linha sem CR LF no fim"),
                               fimCR ? QStringLiteral("CR sem LF") : QStringLiteral("fim do arquivo"));
            }
            if (cortada) {
                m_ctx.problema(m_indice, numero, {},
                               QStringLiteral("linha longa (o leiaute pede %1 caracteres)").arg(m_largura),
                               QStringLiteral("%1 bytes").arg(tamanho));
                continue;
            }
            lerLinha(numero, bruta);
        }
        m_ctx.arquivos[m_indice].linhas = numero;
        if (m_linhasUtf8 > 0)
            m_ctx.problema(m_indice, m_primeiraUtf8, {},
                           QStringLiteral("arquivo em UTF-8 (o tribunal recebe Windows-1252)"),
                           QStringLiteral("%1 gravado como %2, em %3 linha(s)")
                               .arg(aspas(m_exemploUtf8), m_bytesUtf8, QString::number(m_linhasUtf8)));
        if (m_largura == 0 && numero > 0)
            m_ctx.problema(m_indice, 0, {}, QStringLiteral("o tipo de arquivo não tem leiaute e deve ficar vazio"),
                           QStringLiteral("%1 linha(s)").arg(numero));
        if (!m_mestre.isEmpty() && !m_ctx.chaves.contains(m_mestre) && numero > 0)
            m_ctx.semMestre[m_indice] = m_mestre;
    }

private:
    void lerLinha(int numero, const QByteArray& bruta)
    {
        const QString linha = decodificar(numero, bruta);
        if (m_largura == 0)
            return;
        if (linha.size() != m_largura) {
            // the fields are not where the layout puts them: they are not read
            m_ctx.problema(m_indice, numero, {},
                           (linha.size() < m_largura ? QStringLiteral("linha curta (o leiaute pede %1 caracteres)")
                                                     : QStringLiteral("linha longa (o leiaute pede %1 caracteres)"))
                               .arg(m_largura),
                           QStringLiteral("%1 caracteres").arg(linha.size()));
            const qsizetype c = regras::controle(linha, true);
            if (c >= 0)
                m_ctx.problema(m_indice, numero, {}, QStringLiteral("caractere de controle na linha"),
                               QStringLiteral("%1 na coluna %2")
                                   .arg(QString::asprintf("%02X", unsigned(linha[c].unicode())))
                                   .arg(c + 1));
            return;
        }
        const QStringView tipoPessoa =
            m_tipoPessoa ? QStringView(linha).mid(m_tipoPessoa->inicio, m_tipoPessoa->tamanho) : QStringView();
        for (const CampoLido& c : m_campos)
            verificarCampo(numero, c, QStringView(linha).mid(c.inicio, c.tamanho),
                           m_tipoPessoa ? &tipoPessoa : nullptr);
        if (!m_chaveMestre.empty())
            m_ctx.chaves[m_kind.nome].insert(chave(linha, m_chaveMestre));
        if (!m_chaveReferente.empty()) {
            const auto chaves = m_ctx.chaves.constFind(m_mestre);
            const QString k = chave(linha, m_chaveReferente);
            if (chaves != m_ctx.chaves.cend() && !chaves->contains(k)) {
                GrupoFaltas& g = m_ctx.faltas[{m_indice, m_campoAno ? linha.mid(m_campoAno->inicio, m_campoAno->tamanho)
                                                                    : QString()}];
                ++g.total;
                g.campo = m_chaveReferente.back()->nome();
                if (g.primeiras.size() < std::size_t(kGuardadosPorRegra))
                    g.primeiras.emplace_back(numero, k);
            }
        }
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
        if (!competencia.isEmpty()) {
            GrupoCompetencia& g = m_ctx.competencias[{m_indice, c.nome(), int(c.papel), competencia}];
            ++g.total;
            if (g.primeiras.size() < std::size_t(kGuardadosPorRegra))
                g.primeiras.emplace_back(numero, v.toString());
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
    const Layout m_layout;
    const int m_largura;   // the line length of its layout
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
QString competenciaDaPasta(const Contexto& ctx)
{
    std::map<QString, int> anoMes, ano, datas;
    for (const auto& [k, g] : ctx.competencias) {
        const auto& [arquivo, campo, papel, competencia] = k;
        (PapelCampo(papel) == PapelCampo::DataDoMes ? datas
         : competencia.size() == 6                  ? anoMes
                                                    : ano)[competencia] += g.total;
    }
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
    for (const auto& [k, g] : ctx.competencias) {
        const auto& [arquivo, campo, papel, doCampo] = k;
        const QString problema = regras::problemaCompetencia(PapelCampo(papel), doCampo, competencia);
        if (problema.isEmpty())
            continue;
        for (const auto& [linha, valor] : g.primeiras)
            ctx.problema(arquivo, linha, campo, problema, aspas(valor));
        if (g.total > int(g.primeiras.size()))
            ctx.problema(arquivo, g.primeiras.back().first, campo, problema, aspas(g.primeiras.back().second),
                         GravidadeVerificacao::Erro, g.total - int(g.primeiras.size()));
    }
}

void verificarVinculos(Contexto& ctx, const QString& competencia)
{
    const QString anoPasta = competencia.left(4);
    for (const auto& [arquivo, mestre] : ctx.semMestre) {
        const auto v =
            std::find_if(vinculos().begin(), vinculos().end(), [&](const Vinculo& x) { return x.mestre == mestre; });
        const QString arquivoMestre = mestre + QStringLiteral(".REM");
        ctx.problema(arquivo, 0, {},
                     QStringLiteral("%1 não está na pasta: os %2s deste arquivo não foram conferidos")
                         .arg(arquivoMestre, v->oQue),
                     QStringLiteral("sem %1").arg(arquivoMestre), GravidadeVerificacao::Advertencia);
    }
    for (const auto& [k, g] : ctx.faltas) {
        const auto& [arquivo, ano] = k;
        // a record of an earlier year is certainly of an earlier month
        if (!ano.isEmpty() && anoPasta.size() == 4 && ano < anoPasta)
            continue;
        const Kind* kind = kindPorNome(ctx.arquivos[arquivo].kind);
        const auto v = std::find_if(vinculos().begin(), vinculos().end(),
                                    [&](const Vinculo& x) { return x.referentes.contains(kind->nome); });
        const QString problema = QStringLiteral("%1 não está no %2 desta pasta (confira se é de um mês anterior)")
                                     .arg(v->oQue, v->mestre + QStringLiteral(".REM"));
        for (const auto& [linha, chave] : g.primeiras)
            ctx.problema(arquivo, linha, g.campo, problema, aspas(chave), GravidadeVerificacao::Advertencia);
        if (g.total > int(g.primeiras.size()))
            ctx.problema(arquivo, g.primeiras.back().first, g.campo, problema, aspas(g.primeiras.back().second),
                         GravidadeVerificacao::Advertencia, g.total - int(g.primeiras.size()));
    }
}

// The kept problems of a file, by line. A problem that every line of a file has (a file
// written with LF only, a file of another competence) is reported once for the file; a rule
// with more problems than are kept ends with one entry that counts the rest.
std::vector<ProblemaVerificacao>
problemasDoArquivo(const std::map<std::tuple<int, QString, QString>, GrupoProblemas>& grupos, int linhas)
{
    std::vector<ProblemaVerificacao> r;
    std::vector<ProblemaVerificacao> resto;
    for (const auto& [k, g] : grupos) {
        const bool porLinha =
            std::all_of(g.primeiros.begin(), g.primeiros.end(), [](const auto& p) { return p.linha > 0; });
        if (linhas >= 2 && g.total == linhas && porLinha && g.mesmoEncontrado) {
            ProblemaVerificacao todas = g.primeiros.front();
            todas.linha = 0;
            todas.encontrado += QStringLiteral(" (em todas as %1 linhas)").arg(linhas);
            r.push_back(todas);
            continue;
        }
        r.insert(r.end(), g.primeiros.begin(), g.primeiros.end());
        if (g.total > int(g.primeiros.size())) {
            ProblemaVerificacao mais = g.primeiros.front();
            mais.linha = 0;
            mais.ocorrencias = g.total - int(g.primeiros.size());
            mais.encontrado = QStringLiteral("mais %1 linha(s) com este problema (as primeiras %2 estão listadas)")
                                  .arg(mais.ocorrencias)
                                  .arg(g.primeiros.size());
            resto.push_back(mais);
        }
    }
    std::stable_sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.linha < b.linha; });
    r.insert(r.end(), resto.begin(), resto.end());
    return r;
}

}   // namespace

int ResultadoVerificacao::erros() const
{
    int n = 0;
    for (const ProblemaVerificacao& p : problemas)
        n += p.erro() ? p.ocorrencias : 0;
    return n;
}

int ResultadoVerificacao::advertencias() const
{
    int n = 0;
    for (const ProblemaVerificacao& p : problemas)
        n += p.erro() ? 0 : p.ocorrencias;
    return n;
}

int ResultadoVerificacao::linhas() const
{
    int n = 0;
    for (const ArquivoVerificado& a : arquivos)
        n += a.linhas;
    return n;
}

namespace {

// Opens a file for reading only when it is a regular file (or a link to one): a FIFO, a device
// or a socket under a remittance name is never opened for reading, as reading it could block
// or never end. False, with the reason, otherwise.
bool abrirArquivoComum(QFile& f, QString* motivo)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(f.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *motivo = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *motivo = S_ISFIFO(st.st_mode)   ? QStringLiteral("FIFO")
                  : S_ISCHR(st.st_mode)  ? QStringLiteral("dispositivo de caracteres")
                  : S_ISBLK(st.st_mode)  ? QStringLiteral("dispositivo de blocos")
                  : S_ISSOCK(st.st_mode) ? QStringLiteral("soquete")
                  : S_ISDIR(st.st_mode)  ? QStringLiteral("pasta")
                                         : QStringLiteral("não é arquivo comum");
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        *motivo = f.errorString();
        return false;
    }
    return true;
#else
    if (!QFileInfo(f.fileName()).isFile()) {
        *motivo = QStringLiteral("não é arquivo comum");
        return false;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        *motivo = f.errorString();
        return false;
    }
    return true;
#endif
}

// The errors and warnings of the generation's log in the folder.
void lerLogGeracao(const QFileInfo& info, ResultadoVerificacao::LogGeracao& log)
{
    log.presente = true;
    log.arquivo = info.fileName();
    QFile f(info.absoluteFilePath());
    QString motivo;
    if (!abrirArquivoComum(f, &motivo)) {
        log.aviso = QStringLiteral("%1 não foi lido: %2").arg(info.fileName(), motivo);
        return;
    }
    f.close();
    try {
        LogErros l;
        l.carregarXML(info.absoluteFilePath());
        for (int i = 0; i < l.count(); ++i)
            ++(l.entrada(i).STATUS == QLatin1String("ERRO") ? log.erros : log.advertencias);
        log.lido = true;
    } catch (const ErroZomir& e) {
        log.aviso = e.mensagem();
    }
}

bool mestre(const QString& kind)
{
    return std::any_of(vinculos().begin(), vinculos().end(), [&](const Vinculo& v) { return v.mestre == kind; });
}

}   // namespace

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
    std::vector<std::pair<int, const Kind*>> aLer;
    for (const QFileInfo& info : arquivos) {
        const QString nome = info.fileName();
        const Kind* kind = nullptr;
        if (nome.endsWith(QLatin1String(".rem"), Qt::CaseInsensitive))
            kind = kindPorNome(nome.chopped(4).toUpper());
        if (!kind) {
            if (nome.compare(QLatin1String("LOG_ERROS.XML"), Qt::CaseInsensitive) == 0)
                lerLogGeracao(info, r.logGeracao);
            else
                r.desconhecidos << nome;
            continue;
        }
        aLer.emplace_back(int(ctx.arquivos.size()), kind);
        ctx.arquivos.push_back({nome, kind->nome, 0, 0, 0});
        ctx.problemas.emplace_back();
    }
    // the files whose records others name are read first, so that the others are checked
    // against them as they are read
    std::stable_partition(aLer.begin(), aLer.end(), [](const auto& a) { return mestre(a.second->nome); });
    bool todosComuns = true;
    for (const auto& [indice, kind] : aLer) {
        QFile f(dir.filePath(ctx.arquivos[indice].arquivo));
        QString motivo;
        if (!abrirArquivoComum(f, &motivo)) {
            todosComuns = false;
            ctx.problema(indice, 0, {}, QStringLiteral("não é um arquivo comum que possa ser lido: não foi conferido"),
                         motivo);
            continue;
        }
        LeitorArquivo(ctx, indice, *kind).ler(f);
        if (f.error() != QFileDevice::NoError)
            ctx.problema(indice, 0, {}, QStringLiteral("erro ao ler o arquivo"), f.errorString());
    }
    r.competencia = competenciaDaPasta(ctx);
    verificarCompetencias(ctx, r.competencia);
    verificarVinculos(ctx, r.competencia);
    // the folder's other rules, each a function of its own over the folder's files (they open
    // the files by name: only when every remittance file is a regular file)
    if (todosComuns)
        for (const ProblemaPartidas& p : verificarPartidasDobradas(pasta))
            for (std::size_t i = 0; i < ctx.arquivos.size(); ++i)
                if (ctx.arquivos[i].arquivo == p.arquivo)
                    ctx.problema(int(i), 0, {}, p.problema, p.encontrado);
    for (std::size_t i = 0; i < ctx.arquivos.size(); ++i) {
        const std::vector<ProblemaVerificacao> ps = problemasDoArquivo(ctx.problemas[i], ctx.arquivos[i].linhas);
        ArquivoVerificado& a = ctx.arquivos[i];
        for (const ProblemaVerificacao& p : ps)
            (p.erro() ? a.erros : a.advertencias) += p.ocorrencias;
        r.problemas.insert(r.problemas.end(), ps.begin(), ps.end());
    }
    // the kinds the run makes for the fiscal year that are not in the folder
    if (!ctx.arquivos.empty() && r.competencia.size() >= 4) {
        const int ano = r.competencia.left(4).toInt();
        QSet<QString> presentes;
        for (const ArquivoVerificado& a : ctx.arquivos)
            presentes.insert(a.kind);
        for (const PosicaoExecucao& p : tabelaExecucao())
            if (!p.vetado && p.exercicios.inclui(ano) && !presentes.contains(p.kind()) &&
                !r.faltando.contains(p.arquivo))
                r.faltando << p.arquivo;
        if (!r.faltando.isEmpty())
            r.problemas.push_back(
                {QString(),
                 0,
                 {},
                 QStringLiteral("arquivos que a geração faz para o exercício %1 e que não estão na pasta").arg(ano),
                 r.faltando.join(QStringLiteral(", ")),
                 GravidadeVerificacao::Advertencia});
    }
    // the log of an earlier run left beside newer files is not this folder's
    if (r.logGeracao.lido)
        for (const QFileInfo& info : arquivos)
            if (info.fileName().endsWith(QLatin1String(".rem"), Qt::CaseInsensitive) &&
                info.lastModified() > QFileInfo(dir.filePath(r.logGeracao.arquivo)).lastModified().addSecs(2)) {
                r.logGeracao.antigo = true;
                break;
            }
    r.arquivos = std::move(ctx.arquivos);
    return r;
}

QStringList linhasProblemas(const ResultadoVerificacao& r, bool soErros)
{
    QStringList l;
    for (const ProblemaVerificacao& p : r.problemas) {
        if (soErros && !p.erro())
            continue;
        QString t = p.arquivo.isEmpty() ? QStringLiteral("pasta:") : p.arquivo + u':';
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

QStringList linhasPorRegra(const ResultadoVerificacao& r, bool soErros)
{
    struct Regra {
        int vezes = 0;
        int primeira = 0;
        QString exemplo;
    };
    // (not an error, file, field, problem) -> count: errors first
    std::map<std::tuple<bool, QString, QString, QString>, Regra> regras;
    for (const ProblemaVerificacao& p : r.problemas) {
        if (soErros && !p.erro())
            continue;
        Regra& x = regras[{!p.erro(), p.arquivo, p.campo, p.problema}];
        if (x.vezes == 0 || (p.linha > 0 && (x.primeira == 0 || p.linha < x.primeira))) {
            x.primeira = p.linha > 0 ? p.linha : x.primeira;
            if (x.exemplo.isEmpty() || p.ocorrencias == 1)
                x.exemplo = p.encontrado;
        }
        x.vezes += p.ocorrencias;
    }
    QStringList l;
    for (const auto& [k, x] : regras) {
        const auto& [advertencia, arquivo, campo, problema] = k;
        QString t = (arquivo.isEmpty() ? QStringLiteral("pasta") : arquivo) + QStringLiteral(": ");
        if (!campo.isEmpty())
            t += campo + QStringLiteral(": ");
        if (advertencia)
            t += QStringLiteral("advertência: ");
        t += problema + QStringLiteral(" — %1 vez(es)").arg(x.vezes);
        if (x.primeira > 0)
            t += QStringLiteral(", a primeira na linha %1").arg(x.primeira);
        t += QStringLiteral("; encontrado: ") + x.exemplo;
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
    const ResultadoVerificacao::LogGeracao& g = r.logGeracao;
    if (g.presente && !g.lido)
        l << QStringLiteral("Log da geração não lido: %1").arg(g.aviso);
    else if (g.antigo)
        l << QStringLiteral("%1 é mais antigo que os arquivos da pasta (de outra geração): não foi contado")
                 .arg(g.arquivo);
    else if (g.erros > 0)
        l << QStringLiteral("%1 erros registrados na geração (%2)").arg(g.erros).arg(g.arquivo);
    else if (g.presente)
        l << QStringLiteral("Nenhum erro registrado na geração (%1)").arg(g.arquivo);
    if (!r.desconhecidos.isEmpty())
        l << QStringLiteral("Não conferidos (nome que não é de arquivo de remessa): %1")
                 .arg(r.desconhecidos.join(QStringLiteral(", ")));
    return l;
}

QString veredito(const ResultadoVerificacao& r)
{
    if (r.arquivos.empty())
        return QStringLiteral("Nenhum arquivo de remessa na pasta.");
    if (r.erros() > 0)
        return QStringLiteral("%1 erro(s) e %2 advertência(s): corrija os erros antes de enviar a remessa.")
            .arg(r.erros())
            .arg(r.advertencias());
    if (r.errosGeracao() > 0)
        return QStringLiteral("Nenhum erro nos arquivos, mas a geração registrou %1 erro(s) (%2): corrija-os antes de "
                              "enviar a remessa.")
            .arg(r.errosGeracao())
            .arg(r.logGeracao.arquivo);
    if (r.advertencias() > 0)
        return QStringLiteral("Nenhum erro; %1 advertência(s) para conferir.").arg(r.advertencias());
    return QStringLiteral("Nenhum problema encontrado.");
}

QStringList resumoAposGeracao(const ResultadoVerificacao& r, int errosDoLog)
{
    QStringList l;
    l << QStringLiteral("Verificação dos arquivos gravados: %1").arg(veredito(r));
    if (r.erros() > 0 && errosDoLog == 0)
        l << QStringLiteral("A verificação encontrou %1 erro(s) que o log da geração não registrou: veja-os com "
                            "\"zomir verificar\" ou \"Verificar Pasta\".")
                 .arg(r.erros());
    return l;
}
