#include "database/Demo.h"

#include "comum/Excecoes.h"
#include "comum/PacoteDados.h"
#include "database/Conexao.h"
#include "database/Configuracao.h"
#include "database/CriarBanco.h"
#include "database/Dataset.h"
#include "database/PorteDemo.h"
#include "database/ReceitasReferencia.h"
#include "database/Transacao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QXmlStreamWriter>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

const QString kSchemaAnual = QStringLiteral("tavo_anual.sql");
const QString kSchemaPCASP = QStringLiteral("tce_pcasp.sql");
constexpr int kEscalaMaxima = 1000;

bool temSchemas(const QString& pasta)
{
    return !pasta.isEmpty() && QFileInfo::exists(QDir(pasta).filePath(kSchemaAnual)) &&
           QFileInfo::exists(QDir(pasta).filePath(kSchemaPCASP));
}

QString pastaExecutavel()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // No application object (a library caller or a test): the running binary's folder.
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    return exe.exists() ? QFileInfo(exe.canonicalFilePath()).absolutePath() : QString();
}

QString lerTexto(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw ErroES(QStringLiteral("Não foi possível ler o script %1.").arg(QDir::toNativeSeparators(caminho)),
                     caminho);
    return QString::fromUtf8(f.readAll());
}

// The court's reference revenue codes of the classification used up to 2017
// (code, level, superior code, name).
struct ReceitaReferencia {
    const char* receita;
    const char* nivel;
    const char* superior;
    const char* nome;
};

const ReceitaReferencia kReceitas[] = {
    {"10000000", "1", "", "RECEITAS CORRENTES"},
    {"11000000", "2", "10000000", "RECEITA TRIBUTÁRIA"},
    {"11100000", "3", "11000000", "IMPOSTOS"},
    {"11120000", "4", "11100000", "IMPOSTOS SOBRE O PATRIMÔNIO E A RENDA"},
    {"11120200", "5", "11120000", "IMPOSTO SOBRE A PROPRIEDADE PREDIAL E TERRITORIAL URBANA - IPTU"},
    {"11120431", "5", "11120000", "IMPOSTO DE RENDA RETIDO NAS FONTES SOBRE OS RENDIMENTOS DO TRABALHO"},
    {"11120434", "5", "11120000", "IMPOSTO DE RENDA RETIDO NAS FONTES SOBRE OUTROS RENDIMENTOS"},
    {"11120800", "5", "11120000", "IMPOSTO SOBRE TRANSMISSÃO INTER VIVOS DE BENS IMÓVEIS - ITBI"},
    {"11130000", "4", "11100000", "IMPOSTOS SOBRE A PRODUÇÃO E A CIRCULAÇÃO"},
    {"11130500", "5", "11130000", "IMPOSTO SOBRE SERVIÇOS DE QUALQUER NATUREZA - ISS"},
    {"11200000", "3", "11000000", "TAXAS"},
    {"11210000", "4", "11200000", "TAXAS PELO EXERCÍCIO DO PODER DE POLÍCIA"},
    {"11210400", "5", "11210000", "TAXA DE LICENÇA PARA FUNCIONAMENTO"},
    {"11220000", "4", "11200000", "TAXAS PELA PRESTAÇÃO DE SERVIÇOS"},
    {"11220100", "5", "11220000", "TAXA DE COLETA DE LIXO"},
    {"12000000", "2", "10000000", "RECEITA DE CONTRIBUIÇÕES"},
    {"12203000", "5", "12000000", "CONTRIBUIÇÃO PARA O CUSTEIO DO SERVIÇO DE ILUMINAÇÃO PÚBLICA"},
    {"13000000", "2", "10000000", "RECEITA PATRIMONIAL"},
    {"13250000", "4", "13000000", "REMUNERAÇÃO DE DEPÓSITOS BANCÁRIOS"},
    {"13250100", "5", "13250000", "RECEITA DE REMUNERAÇÃO DE DEPÓSITOS BANCÁRIOS DE RECURSOS VINCULADOS"},
    {"13250200", "5", "13250000", "RECEITA DE REMUNERAÇÃO DE DEPÓSITOS BANCÁRIOS DE RECURSOS NÃO VINCULADOS"},
    {"17000000", "2", "10000000", "TRANSFERÊNCIAS CORRENTES"},
    {"17200000", "3", "17000000", "TRANSFERÊNCIAS INTERGOVERNAMENTAIS"},
    {"17210000", "4", "17200000", "TRANSFERÊNCIAS DA UNIÃO"},
    {"17210102", "5", "17210000", "COTA-PARTE DO FUNDO DE PARTICIPAÇÃO DOS MUNICÍPIOS - FPM"},
    {"17210105", "5", "17210000", "COTA-PARTE DO IMPOSTO SOBRE A PROPRIEDADE TERRITORIAL RURAL - ITR"},
    {"17213300", "5", "17210000", "TRANSFERÊNCIAS DE RECURSOS DO SISTEMA ÚNICO DE SAÚDE - SUS"},
    {"17213500", "5", "17210000", "TRANSFERÊNCIAS DO SALÁRIO-EDUCAÇÃO"},
    {"17220000", "4", "17200000", "TRANSFERÊNCIAS DOS ESTADOS"},
    {"17220101", "5", "17220000", "COTA-PARTE DO ICMS"},
    {"17220102", "5", "17220000", "COTA-PARTE DO IPVA"},
    {"17240000", "4", "17200000", "TRANSFERÊNCIAS MULTIGOVERNAMENTAIS"},
    {"17240100", "5", "17240000", "TRANSFERÊNCIAS DE RECURSOS DO FUNDEB"},
    {"19000000", "2", "10000000", "OUTRAS RECEITAS CORRENTES"},
    {"19110000", "4", "19000000", "MULTAS E JUROS DE MORA DOS TRIBUTOS"},
    {"19900000", "4", "19000000", "RECEITAS DIVERSAS"},
    {"20000000", "1", "", "RECEITAS DE CAPITAL"},
    {"24000000", "2", "20000000", "TRANSFERÊNCIAS DE CAPITAL"},
    {"24210000", "4", "24000000", "TRANSFERÊNCIAS DA UNIÃO"},
    {"24220000", "4", "24000000", "TRANSFERÊNCIAS DOS ESTADOS"},
    {"24710000", "4", "24000000", "TRANSFERÊNCIAS DE CONVÊNIOS DA UNIÃO"},
};

// Everything the creation made, undone in reverse order when it fails.
class Desfazer {
public:
    ~Desfazer()
    {
        if (!m_confirmado)
            executar();
    }
    void arquivo(const QString& c) { m_itens.push_back({c, false}); }
    void pasta(const QString& c) { m_itens.push_back({c, true}); }
    void confirmar() { m_confirmado = true; }

private:
    void executar() noexcept
    {
        for (auto it = m_itens.rbegin(); it != m_itens.rend(); ++it) {
            if (it->pasta)
                QDir().rmdir(it->caminho);   // only when empty: never takes what we did not make
            else
                QFile::remove(it->caminho);
        }
    }
    struct Item {
        QString caminho;
        bool pasta;
    };
    std::vector<Item> m_itens;
    bool m_confirmado = false;
};

// Creates `caminho` and each missing parent, recording the ones it made.
void criarPasta(const QString& caminho, Desfazer& desfazer)
{
    QStringList faltando;
    QString p = QDir::cleanPath(QDir(caminho).absolutePath());
    while (!QFileInfo::exists(p)) {
        faltando.prepend(p);
        const QString pai = QFileInfo(p).absolutePath();
        if (pai == p)
            break;
        p = pai;
    }
    for (const QString& nova : faltando) {
        if (!QDir().mkdir(nova))
            throw ErroES(QStringLiteral("Não é possível criar o diretório: %1").arg(QDir::toNativeSeparators(nova)),
                         nova);
        desfazer.pasta(nova);
    }
}

// A configuration in local mode: no server; the database folder and the workstation folder are
// both the installation folder.
ConfigTavo configuracaoLocal(const QString& cam, int ano)
{
    ConfigTavo cfg;
    cfg.Ano = QString::number(ano);
    cfg.SO_Servidor = QStringLiteral("LINUX");
    cfg.Caminho_Base_Dados = cam;
    cfg.Diretorio_Servidor = cam;
    return cfg;
}

// The folder of a path code as the program resolves it from that configuration.
QString pastaDoCodigo(const QString& codigo, const ConfigTavo& cfg)
{
    OpcoesCaminho op;
    op.barraDir = QLatin1Char('/');
    op.criarPastas = false;
    return resolverCaminho(codigo, cfg, op);
}

// Data statements can run inside a block; anything else (DDL, a procedure call) is sent once
// per lot as it stands.
bool ehDml(const QString& instrucao)
{
    static const QRegularExpression dml(QStringLiteral("^(INSERT|UPDATE|DELETE|MERGE)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    return dml.match(instrucao).hasMatch();
}

// The script being loaded (its place among its database's scripts), for the progress of its lots.
thread_local ProgressoDemo g_scriptAtual;

ErroBanco erroCarga(const ErroBanco& e, const QString& script, const QString& lotes)
{
    return ErroBanco(
        QStringLiteral("Erro ao carregar os dados de demonstração (%1, %2): %3").arg(script, lotes, e.textoBanco()),
        e.codigoNativo(), e.sql());
}

// Loads the lots `de` to `ate` of a movement script. In the database: each data statement
// once, as a block over the lots, in the script's order, in one transaction (its COMMITs are
// not needed there). Otherwise: the whole script once per lot, as it reads.
void carregarLotes(Conexao& c, const QString& texto, const QString& script, int ano, int de, int ate, bool noBanco,
                   const std::function<void(const QString&)>& progresso = {})
{
    if (ate < de)
        return;
    if (!noBanco) {
        for (int lote = de; lote <= ate; ++lote) {
            if (progresso)
                progresso(QStringLiteral("lote %1 de %2").arg(lote).arg(ate));
            try {
                executarScript(c, substituirTokensDemo(texto, ano, lote));
            } catch (const ErroBanco& e) {
                throw erroCarga(e, script, QStringLiteral("lote %1").arg(lote));
            }
        }
        return;
    }
    QString semLote = texto;
    semLote.replace(QStringLiteral("{ANO_ANT}"), QString::number(ano - 1));
    semLote.replace(QStringLiteral("{ANO}"), QString::number(ano));
    if (progresso)
        progresso(de == ate ? QStringLiteral("lote %1").arg(de) : QStringLiteral("lotes %1 a %2").arg(de).arg(ate));
    try {
        Transacao t(c);
        for (const QString& s : dividirScript(semLote)) {
            if (ehCommit(s))
                continue;
            if (ehDml(s)) {
                c.executar(blocoLotes(s, de, ate));
                continue;
            }
            for (int lote = de; lote <= ate; ++lote)
                c.executar(QString(s).replace(QStringLiteral("{LOTE}"), QString::number(lote)));
        }
        t.confirmar();
    } catch (const ErroBanco& e) {
        throw erroCarga(e, script,
                        de == ate ? QStringLiteral("lote %1").arg(de)
                                  : QStringLiteral("lotes %1 a %2").arg(de).arg(ate));
    }
}

// Rows of the target's table (or part) dated in March of `ano`.
int contarMarco(Conexao& c, const MetaPorte& m, int ano)
{
    ClientDataSet ds(&c);
    ds.open(QStringLiteral("SELECT COUNT(*) AS N FROM %1 WHERE %2 BETWEEN '%3-03-01' AND '%3-03-31'%4")
                .arg(QString::fromLatin1(m.tabela), QString::fromLatin1(m.colunaData))
                .arg(ano)
                .arg(m.filtro ? QStringLiteral(" AND (%1)").arg(QString::fromLatin1(m.filtro)) : QString()));
    return ds.texto(QStringLiteral("N")).toInt();
}

bool doScript(const MetaPorte& m, const QString& nome)
{
    return nome.startsWith(QString::fromLatin1(m.script));
}

// The targets of the profile that a script feeds.
std::vector<const MetaPorte*> metasDoScript(const QString& nome, const QString& porte)
{
    std::vector<const MetaPorte*> r;
    for (const MetaPorte& m : metasPorte())
        if (doScript(m, nome) && alvoPorte(m, porte) > 0)
            r.push_back(&m);
    return r;
}

// The lines of the scripts still to be loaded after this one.
std::vector<const MetaPorte*> metasDepois(const QStringList& depois, const QString& porte)
{
    std::vector<const MetaPorte*> r;
    for (const QString& nome : depois)
        for (const MetaPorte* m : metasDoScript(nome, porte))
            r.push_back(m);
    return r;
}

// Loads a movement script with the lots its profile asks for: one lot, the rows it added to
// each target, then the lots that reach the largest target. A target that a later script also
// names is left to it to complete (whole lots at or under it); rows that a later script adds to
// a part of the table are left to it. Returns the lots loaded.
// The lots of the script being loaded, told through the options' progress.
std::function<void(const QString&)> progressoLotes(const OpcoesDemo& o, const QString& script)
{
    if (!o.progresso)
        return {};
    return [&o, script](const QString& lotes) {
        ProgressoDemo p = g_scriptAtual;
        p.nome = script;
        p.lotes = lotes;
        o.progresso(p);
    };
}

int carregarPorte(Conexao& c, const QString& texto, const QString& script, const QString& nome,
                  const QStringList& depois, const OpcoesDemo& o)
{
    const Porte& p = *porte(o.porte);
    const std::vector<const MetaPorte*> metas = metasDoScript(nome, o.porte);
    if (metas.empty()) {
        carregarLotes(c, texto, script, o.ano, 1, p.lotesPadrao, o.lotesNoBanco, progressoLotes(o, script));
        return p.lotesPadrao;
    }
    const std::vector<const MetaPorte*> seguintes = metasDepois(depois, o.porte);
    struct Medida {
        qint64 falta = 0;          // rows to add to reach the target
        bool completada = false;   // a later script completes the same quantity
        qint64 antes = 0;
    };
    std::vector<Medida> medidas;
    for (const MetaPorte* m : metas) {
        Medida x;
        x.antes = contarMarco(c, *m, o.ano);
        x.falta = alvoPorte(*m, o.porte) - x.antes;
        for (const MetaPorte* s : seguintes) {
            if (mesmaQuantidade(*m, *s))
                x.completada = true;
            else if (!m->filtro && s->filtro && qstrcmp(s->tabela, m->tabela) == 0 &&
                     qstrcmp(s->colunaData, m->colunaData) == 0)
                x.falta -= std::max<qint64>(0, alvoPorte(*s, o.porte) - contarMarco(c, *s, o.ano));
        }
        medidas.push_back(x);
    }
    carregarLotes(c, texto, script, o.ano, 1, 1, o.lotesNoBanco, progressoLotes(o, script));
    qint64 lotes = 0;
    bool mediu = false;
    for (size_t i = 0; i < metas.size(); ++i) {
        const qint64 porLote = contarMarco(c, *metas[i], o.ano) - medidas[i].antes;
        if (porLote <= 0)
            continue;
        mediu = true;
        const qint64 falta = std::max<qint64>(0, medidas[i].falta);
        lotes = std::max(lotes, medidas[i].completada ? falta / porLote : (falta + porLote - 1) / porLote);
    }
    // A script whose lot adds nothing to its targets grows as the scripts without targets.
    const int n = !mediu ? p.lotesPadrao : int(std::clamp<qint64>(lotes, 1, kLotesMaximo));
    carregarLotes(c, texto, script, o.ano, 2, n, o.lotesNoBanco, progressoLotes(o, script));
    return n;
}

// Runs the demo scripts of `pasta` (*.sql in name order): "00_" scripts always, the others only
// when the installation is not empty; scripts with "_mov" in the name once per lot (the
// profile's lots when there is one, else `escala`); scripts with "_porte" in the name only with
// a profile.
void carregarScripts(Conexao& c, const QString& pasta, const QString& prefixo, const OpcoesDemo& o, ResultadoDemo& r)
{
    QStringList nomes;
    for (const QString& nome : QDir(pasta).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        if (o.vazia && !nome.startsWith(QStringLiteral("00_")))
            continue;
        if (o.porte.isEmpty() && soNoPorte(nome))
            continue;
        nomes << nome;
    }
    for (qsizetype i = 0; i < nomes.size(); ++i) {
        const QString& nome = nomes.at(i);
        g_scriptAtual = {int(i) + 1, int(nomes.size()), prefixo + nome, QString()};
        if (o.progresso)
            o.progresso(g_scriptAtual);
        const QString texto = lerTexto(QDir(pasta).filePath(nome));
        if (!nome.contains(QStringLiteral("_mov"), Qt::CaseInsensitive)) {
            carregarLotes(c, texto, prefixo + nome, o.ano, 1, 1, false);
        } else if (!o.porte.isEmpty()) {
            // the targets count rows of the yearly database only
            const bool anual = prefixo.isEmpty();
            r.lotes.push_back({prefixo + nome, carregarPorte(c, texto, prefixo + nome, anual ? nome : QString(),
                                                             anual ? nomes.mid(i + 1) : QStringList(), o)});
        } else {
            carregarLotes(c, texto, prefixo + nome, o.ano, 1, o.escala, o.lotesNoBanco,
                          progressoLotes(o, prefixo + nome));
            r.lotes.push_back({prefixo + nome, o.escala});
        }
        r.scripts << prefixo + nome;
    }
}

// With a profile: each quantity whose script was loaded (once, with its first line), against
// the rows of March it has.
void medirVolumes(Conexao& c, const OpcoesDemo& o, ResultadoDemo& r)
{
    if (o.porte.isEmpty())
        return;
    std::vector<const MetaPorte*> medidas;
    for (const MetaPorte& m : metasPorte()) {
        const bool carregado = std::any_of(r.lotes.begin(), r.lotes.end(),
                                           [&](const ResultadoDemo::Lotes& l) { return doScript(m, l.script); });
        const bool repetida =
            std::any_of(medidas.begin(), medidas.end(), [&](const MetaPorte* x) { return mesmaQuantidade(*x, m); });
        if (!carregado || repetida || alvoPorte(m, o.porte) <= 0)
            continue;
        medidas.push_back(&m);
        r.volumes.push_back({QString::fromUtf8(m.descricao), alvoPorte(m, o.porte), contarMarco(c, m, o.ano)});
    }
}

std::unique_ptr<Conexao> criarBanco(const QString& caminho, const QString& usuario, const QString& senha,
                                    Desfazer& desfazer)
{
    criarBancoFirebird(caminho, usuario, senha);
    desfazer.arquivo(caminho);
    auto c = std::make_unique<Conexao>(QStringLiteral("demo"));
    ParametrosConexao p;
    p.banco = caminho;
    p.usuario = usuario;
    p.senha = senha;
    c->configurar(p);
    c->abrir();
    return c;
}

void escreverTavoIni(const QString& caminho, const ConfigTavo& cfg)
{
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
        throw ErroES(QStringLiteral("Não foi possível gravar %1.").arg(QDir::toNativeSeparators(caminho)), caminho);
    const QString texto =
        QStringLiteral("[TAVO]\n"
                       "Ano=%1\n"
                       "Servidor=%2\n"
                       "SO_Servidor=%3\n"
                       "Caminho_Base_Dados=%4\n"
                       "Diretorio_Servidor=%5\n"
                       "TERMINAL_SERVICES=N\n")
            .arg(cfg.Ano, cfg.Servidor, cfg.SO_Servidor, cfg.Caminho_Base_Dados, cfg.Diretorio_Servidor);
    f.write(texto.toUtf8());
    if (!f.commit())
        throw ErroES(QStringLiteral("Não foi possível gravar %1.").arg(QDir::toNativeSeparators(caminho)), caminho);
}

}   // namespace

QString pastaScriptsBanco()
{
    QStringList candidatas;
    const QByteArray env = qgetenv("ZOMIR_DB_SCRIPTS");
    if (!env.isEmpty())
        candidatas << QString::fromLocal8Bit(env);
    const QString exe = pastaExecutavel();
    if (!exe.isEmpty()) {
        candidatas << QDir(exe).filePath(QStringLiteral("db"));
        // installed: bin/zomir and share/zomir/db
        candidatas << QDir::cleanPath(QDir(exe).filePath(QStringLiteral("../share/zomir/db")));
    }
#ifdef ZOMIR_DB_DIR
    candidatas << QStringLiteral(ZOMIR_DB_DIR);
#endif
    for (const QString& c : candidatas)
        if (temSchemas(c))
            return QDir(c).absolutePath();
    throw ErroZomir(QStringLiteral("Scripts do banco de dados não encontrados (procurados em: %1).")
                        .arg(candidatas.join(QStringLiteral(", "))));
}

QString blocoLotes(const QString& instrucao, int de, int ate)
{
    // ": ZOMIR_LOTE" with a space: the engine takes it as the variable, the driver does not
    // take it for a named parameter.
    const QString variavel = QStringLiteral(": ZOMIR_LOTE");
    const QString token = QStringLiteral("{LOTE}");
    QString corpo;
    corpo.reserve(instrucao.size() + 64);
    bool aspas = false, aspasDuplas = false;
    for (qsizetype i = 0; i < instrucao.size();) {
        const QChar ch = instrucao.at(i);
        if (ch == QLatin1Char('{') && instrucao.mid(i, token.size()) == token && !aspasDuplas) {
            corpo += aspas ? QStringLiteral("' || ") + variavel + QStringLiteral(" || '") : variavel;
            i += token.size();
            continue;
        }
        if (ch == QLatin1Char('\'') && !aspasDuplas)
            aspas = !aspas;   // '' inside a literal toggles twice
        else if (ch == QLatin1Char('"') && !aspas)
            aspasDuplas = !aspasDuplas;
        corpo += ch;
        ++i;
    }
    return QStringLiteral("EXECUTE BLOCK AS DECLARE ZOMIR_LOTE INTEGER = %1; BEGIN WHILE (ZOMIR_LOTE <= %2) DO BEGIN ")
               .arg(de)
               .arg(ate) +
           corpo + QStringLiteral("; ZOMIR_LOTE = ZOMIR_LOTE + 1; END END");
}

QString substituirTokensDemo(QString script, int ano, int lote)
{
    script.replace(QStringLiteral("{ANO_ANT}"), QString::number(ano - 1));
    script.replace(QStringLiteral("{ANO}"), QString::number(ano));
    script.replace(QStringLiteral("{LOTE}"), QString::number(lote));
    return script;
}

void escreverReceitasReferencia(const QString& caminho)
{
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly))
        throw ErroES(QStringLiteral("Não foi possível gravar %1.").arg(QDir::toNativeSeparators(caminho)), caminho);
    QXmlStreamWriter w(&f);
    iniciarPacoteDados(
        w, std::initializer_list<CampoPacote>{{QStringLiteral("RECEITA"), QStringLiteral("string"), 20},
                                              {QStringLiteral("NOME"), QStringLiteral("string"), 200},
                                              {QStringLiteral("NIVEL"), QStringLiteral("string"), 1},
                                              {QStringLiteral("REC_SUPERIOR"), QStringLiteral("string"), 20}});
    for (const ReceitaReferencia& r : kReceitas) {
        w.writeEmptyElement(QStringLiteral("ROW"));
        w.writeAttribute(QStringLiteral("RECEITA"), QString::fromUtf8(r.receita));
        w.writeAttribute(QStringLiteral("NOME"), QString::fromUtf8(r.nome));
        w.writeAttribute(QStringLiteral("NIVEL"), QString::fromUtf8(r.nivel));
        if (*r.superior)
            w.writeAttribute(QStringLiteral("REC_SUPERIOR"), QString::fromUtf8(r.superior));
    }
    encerrarPacoteDados(w);
    if (w.hasError() || !f.commit())
        throw ErroES(QStringLiteral("Não foi possível gravar %1.").arg(QDir::toNativeSeparators(caminho)), caminho);
}

ResultadoDemo criarDemo(const OpcoesDemo& o)
{
    if (o.pasta.trimmed().isEmpty())
        throw ErroZomir(QStringLiteral("Informe a pasta onde a demonstração será criada."));
    if (o.pasta.contains(QLatin1Char('\n')) || o.pasta.contains(QLatin1Char('\r')))
        throw ErroZomir(QStringLiteral("Nome de pasta inválido."));
    if (o.ano < 2014 || o.ano > 2099)
        throw ErroZomir(QStringLiteral("Exercício inválido: %1. Informe um ano entre 2014 e 2099.").arg(o.ano));
    if (!o.porte.isEmpty() && !porte(o.porte))
        throw ErroZomir(QStringLiteral("Porte inválido: %1. Use cidade ou capital.").arg(o.porte));
    if (!o.porte.isEmpty() && o.escala != 1)
        throw ErroZomir(QStringLiteral("Use --porte ou --escala, não os dois."));
    if (o.escala < 1 || o.escala > kEscalaMaxima)
        throw ErroZomir(
            QStringLiteral("Escala inválida: %1. Informe um número entre 1 e %2.").arg(o.escala).arg(kEscalaMaxima));

    const QString scripts = pastaScriptsBanco();
    const QString usuario = o.usuario.isEmpty() ? usuarioBanco() : o.usuario;
    const QString senha = o.senha.isEmpty() ? senhaBanco() : o.senha;

    QString cam = QDir::cleanPath(QDir(o.pasta).absolutePath());
    if (!cam.endsWith(QLatin1Char('/')))
        cam += QLatin1Char('/');
    // The folder may lie under a suite folder "TAVO_8": the program then looks for the table
    // definitions there, written in upper case; a folder named otherwise would not be found.
    const int i = cam.indexOf(QStringLiteral("TAVO_8"), 0, Qt::CaseInsensitive);
    if (i >= 0 && cam.mid(i, 6) != QStringLiteral("TAVO_8"))
        throw ErroZomir(QStringLiteral("A pasta %1 contém \"%2\": o sistema procura as tabelas do TCE em "
                                       "\"TAVO_8\" (maiúsculas). Use uma pasta sem esse nome ou com \"TAVO_8\".")
                            .arg(QDir::toNativeSeparators(cam), cam.mid(i, 6)));
    const ConfigTavo cfg = configuracaoLocal(cam, o.ano);
    const QString pastaAno = pastaDoCodigo(QStringLiteral("B"), cfg);
    const QString tabdef = pastaDoCodigo(QStringLiteral("TB"), cfg);

    ResultadoDemo r;
    r.tavoIni = cam + QStringLiteral("TAVO.INI");
    r.bancoAnual = pastaAno + QStringLiteral("TAVO%1.FDB").arg(o.ano);
    r.bancoPCASP = tabdef + QStringLiteral("TCE_PCASP.FDB");
    r.receitas = arquivoReceitasReferencia(tabdef);

    for (const QString& existente : {r.tavoIni, r.bancoAnual, r.bancoPCASP, r.receitas}) {
        if (QFileInfo::exists(existente))
            throw ErroZomir(QStringLiteral("A pasta %1 já contém uma instalação do TAVO (%2 existe).\n"
                                           "Escolha uma pasta vazia para a demonstração.")
                                .arg(QDir::toNativeSeparators(o.pasta), QDir::toNativeSeparators(existente)));
    }

    Desfazer desfazer;
    criarPasta(cam, desfazer);
    criarPasta(pastaAno, desfazer);
    criarPasta(tabdef, desfazer);

    {
        auto anual = criarBanco(r.bancoAnual, usuario, senha, desfazer);
        executarArquivoScript(*anual, QDir(scripts).filePath(kSchemaAnual));
        carregarScripts(*anual, QDir(scripts).filePath(QStringLiteral("demo")), QString(), o, r);
        medirVolumes(*anual, o, r);
        anual->fechar();

        auto pcasp = criarBanco(r.bancoPCASP, usuario, senha, desfazer);
        executarArquivoScript(*pcasp, QDir(scripts).filePath(kSchemaPCASP));
        carregarScripts(*pcasp, QDir(scripts).filePath(QStringLiteral("demo/pcasp")), QStringLiteral("pcasp/"), o, r);
        pcasp->fechar();
    }

    escreverReceitasReferencia(r.receitas);
    desfazer.arquivo(r.receitas);

    // Last: the configuration file is what makes the folder an installation.
    escreverTavoIni(r.tavoIni, cfg);
    desfazer.arquivo(r.tavoIni);

    desfazer.confirmar();
    return r;
}
