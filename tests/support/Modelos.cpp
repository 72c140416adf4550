/*
 * Builds test templates once and hands out copies of them. modelo builds a keyed template under a
 * QLockFile at a ".criando" path and renames it into place; copiarBancoModelo and copiarDemoModelo
 * wrap it for databases and demonstration installations and copy the result with copiarArvore.
 * Keys embed a SHA-1 digest from resumoConteudo, so changed scripts give a new template. The demo
 * template also keeps criarDemo's result as JSON with paths relative to its folder, which deJson
 * rebases onto each copy.
 */
#include "Modelos.h"

#include "comum/Excecoes.h"
#include "database/Configuracao.h"
#include "database/CriarBanco.h"
#include "database/MotorEmbutido.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <ibase.h>

namespace {

// The name under which criarDemo wrote the template's installation: TAVO.INI holds it.
const QString kPastaOriginal = QStringLiteral("instalacao");
const QString kResultado = QStringLiteral("resultado.json");

QString relativo(const QString& base, const QString& caminho)
{
    return QDir(base).relativeFilePath(caminho);
}

QJsonObject paraJson(const ResultadoDemo& r, const QString& base)
{
    QJsonObject o;
    // Paths are stored relative to the installation folder so that deJson can rebuild them under
    // any copy's folder.
    o[QStringLiteral("tavoIni")] = relativo(base, r.tavoIni);
    o[QStringLiteral("bancoAnual")] = relativo(base, r.bancoAnual);
    o[QStringLiteral("bancoPCASP")] = relativo(base, r.bancoPCASP);
    o[QStringLiteral("receitas")] = relativo(base, r.receitas);
    o[QStringLiteral("scripts")] = QJsonArray::fromStringList(r.scripts);
    QJsonArray lotes;
    for (const auto& l : r.lotes)
        lotes.append(QJsonObject{{QStringLiteral("script"), l.script}, {QStringLiteral("lotes"), l.lotes}});
    o[QStringLiteral("lotes")] = lotes;
    QJsonArray volumes;
    for (const auto& v : r.volumes)
        volumes.append(QJsonObject{{QStringLiteral("descricao"), v.descricao},
                                   {QStringLiteral("alvo"), v.alvo},
                                   {QStringLiteral("obtido"), v.obtido}});
    o[QStringLiteral("volumes")] = volumes;
    return o;
}

ResultadoDemo deJson(const QJsonObject& o, const QString& base)
{
    ResultadoDemo r;
    const QDir d(base);
    r.tavoIni = QDir::cleanPath(d.filePath(o[QStringLiteral("tavoIni")].toString()));
    r.bancoAnual = QDir::cleanPath(d.filePath(o[QStringLiteral("bancoAnual")].toString()));
    r.bancoPCASP = QDir::cleanPath(d.filePath(o[QStringLiteral("bancoPCASP")].toString()));
    r.receitas = QDir::cleanPath(d.filePath(o[QStringLiteral("receitas")].toString()));
    for (const auto& s : o[QStringLiteral("scripts")].toArray())
        r.scripts << s.toString();
    for (const auto& l : o[QStringLiteral("lotes")].toArray())
        r.lotes.push_back({l[QStringLiteral("script")].toString(), l[QStringLiteral("lotes")].toInt()});
    for (const auto& v : o[QStringLiteral("volumes")].toArray())
        r.volumes.push_back({v[QStringLiteral("descricao")].toString(), v[QStringLiteral("alvo")].toInt(),
                             v[QStringLiteral("obtido")].toInt()});
    return r;
}

QByteArray lerTudo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw ErroES(QStringLiteral("Não foi possível ler %1.").arg(caminho), caminho);
    return f.readAll();
}

void gravarTudo(const QString& caminho, const QByteArray& dados)
{
    QSaveFile f(caminho);
    // QSaveFile writes to a temporary file and replaces caminho only on commit, so a failed write
    // leaves any earlier file as it was.
    if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size() || !f.commit())
        throw ErroES(QStringLiteral("Não foi possível gravar %1.").arg(caminho), caminho);
}

}   // namespace

void semEscritaForcada(const QString& caminho, const QString& usuario)
{
    prepararMotorEmbutido();
    // The DPB starts with its version byte, then each item as tag, length byte and value; forced
    // write set to 0 turns the setting off in the file itself, so every copy of it keeps it off.
    QByteArray dpb(1, char(isc_dpb_version1));
    const QByteArray u = usuario.toUtf8();
    dpb.append(char(isc_dpb_user_name)).append(char(u.size())).append(u);
    dpb.append(char(isc_dpb_force_write)).append(char(1)).append(char(0));
    const QByteArray nome = caminho.toUtf8();
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    if (isc_attach_database(status, 0, nome.constData(), &db, short(dpb.size()), dpb.constData()))
        throw ErroBanco(
            QStringLiteral("Não foi possível abrir o modelo %1 (código %2).").arg(caminho).arg(isc_sqlcode(status)));
    isc_detach_database(status, &db);
}

QString pastaModelos()
{
    // Computed once per process: a ZOMIR_MODELOS folder is created if needed and shared across
    // test processes; otherwise a function-local QTemporaryDir serves and is removed at program
    // exit.
    static const QString pasta = [] {
        const QString definida = qEnvironmentVariable("ZOMIR_MODELOS");
        if (!definida.isEmpty()) {
            QDir().mkpath(definida);
            return QDir(definida).absolutePath();
        }
        static QTemporaryDir propria;
        return propria.path();
    }();
    return pasta;
}

QString modelo(const QString& chave, const std::function<void(const QString& caminho)>& criar)
{
    const QString alvo = QDir(pastaModelos()).filePath(chave);
    // Checked first without the lock: a template appears at alvo only through the rename at the
    // end, so if it exists it is complete.
    if (QFileInfo::exists(alvo))
        return alvo;
    QLockFile trava(alvo + QStringLiteral(".trava"));
    // a large installation takes minutes: only a lock whose process is gone is stale
    trava.setStaleLockTime(0);
    if (!trava.lock())
        throw ErroES(QStringLiteral("Não foi possível travar o modelo %1.").arg(alvo), alvo);
    // Checked again under the lock, because another process may have finished the template while
    // this one waited.
    if (QFileInfo::exists(alvo))
        return alvo;
    const QString provisorio = alvo + QStringLiteral(".criando");
    // Leftovers of a build whose process died are cleared, whether they form a folder or a file.
    QDir(provisorio).removeRecursively();
    QFile::remove(provisorio);
    try {
        criar(provisorio);
    } catch (...) {
        QDir(provisorio).removeRecursively();
        QFile::remove(provisorio);
        throw;
    }
    // The rename publishes the finished template in one step for the check above; criar leaving
    // nothing at provisorio counts as a failure.
    if (!QFile::exists(provisorio) || !QDir().rename(provisorio, alvo))
        throw ErroES(QStringLiteral("O modelo %1 não foi criado.").arg(alvo), alvo);
    return alvo;
}

QString resumoConteudo(const QStringList& caminhos)
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const QString& c : caminhos) {
        const QFileInfo info(c);
        // Files under a folder are sorted and each hashed with its relative path, so the digest
        // depends neither on iteration order nor on where the folder lies; a lone file adds only
        // its name, not its full path.
        if (info.isDir()) {
            QStringList arquivos;
            QDirIterator it(c, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                arquivos << it.next();
            arquivos.sort();
            for (const QString& a : arquivos) {
                h.addData(relativo(c, a).toUtf8());
                h.addData(lerTudo(a));
            }
        } else {
            h.addData(info.fileName().toUtf8());
            h.addData(lerTudo(c));
        }
    }
    // The first 16 hex digits (64 bits) of the SHA-1 go into the key.
    return QString::fromLatin1(h.result().toHex().left(16));
}

void copiarArvore(const QString& origem, const QString& destino)
{
    if (!QFileInfo(origem).isDir()) {
        if (!QFile::copy(origem, destino))
            throw ErroES(QStringLiteral("Não foi possível copiar %1 para %2.").arg(origem, destino), destino);
        return;
    }
    if (!QDir().mkpath(destino))
        throw ErroES(QStringLiteral("Não foi possível criar %1.").arg(destino), destino);
    // Hidden entries are included, and each entry recurses until a file reaches QFile::copy, which
    // fails when the target already exists.
    QDirIterator it(origem, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    while (it.hasNext()) {
        const QString c = it.next();
        copiarArvore(c, QDir(destino).filePath(it.fileName()));
    }
}

void copiarBancoModelo(const QString& destino, const QStringList& esquemas, const QString& usuario)
{
    const QString u = usuario.isEmpty() ? usuarioBanco() : usuario;
    // The empty template is keyed by user, since the owner is fixed when the database is created;
    // the schema template is then built on a copy of it.
    const QString vazio = modelo(QStringLiteral("vazio-%1.fdb").arg(u), [&](const QString& caminho) {
        criarBancoFirebird(caminho, u, QStringLiteral("teste"));
        semEscritaForcada(caminho, u);
    });
    if (esquemas.isEmpty()) {
        copiarArvore(vazio, destino);
        return;
    }
    // With user U and digest D the key is "esquema-U-D.fdb", so scripts whose contents change
    // build a new template.
    const QString chave = QStringLiteral("esquema-%1-%2.fdb").arg(u, resumoConteudo(esquemas));
    copiarArvore(modelo(chave,
                        [&](const QString& caminho) {
                            copiarArvore(vazio, caminho);
                            Conexao c(QStringLiteral("modelo"));
                            ParametrosConexao p = parametrosBanco(caminho, true);
                            p.usuario = u;
                            p.senha = QStringLiteral("teste");
                            c.configurar(p);
                            for (const QString& e : esquemas)
                                executarArquivoScript(c, e);
                            c.fechar();
                        }),
                 destino);
}

ResultadoDemo copiarDemoModelo(const OpcoesDemo& o)
{
    // The key holds every option that changes criarDemo's output plus a digest of the scripts
    // folder; an empty user is resolved first, so it shares a template with the same user given
    // explicitly.
    const QString chave = QStringLiteral("demo-%1-%2-%3-%4-%5-%6-%7")
                              .arg(o.ano)
                              .arg(o.vazia ? 1 : 0)
                              .arg(o.escala)
                              .arg(o.porte.isEmpty() ? QStringLiteral("nenhum") : o.porte)
                              .arg(o.lotesNoBanco ? 1 : 0)
                              .arg(o.usuario.isEmpty() ? usuarioBanco() : o.usuario)
                              .arg(resumoConteudo({pastaScriptsBanco()}));
    const QString pronto = modelo(chave, [&](const QString& caminho) {
        QDir().mkpath(caminho);
        OpcoesDemo m = o;
        m.pasta = QDir(caminho).filePath(kPastaOriginal);
        const ResultadoDemo r = criarDemo(m);
        gravarTudo(QDir(caminho).filePath(kResultado), QJsonDocument(paraJson(r, m.pasta)).toJson());
    });

    // the folder criarDemo wrote into TAVO.INI: the template's while it was being built
    const QString original = QDir(pronto + QStringLiteral(".criando")).filePath(kPastaOriginal);
    const QString destino = QDir(o.pasta).absolutePath();
    copiarArvore(QDir(pronto).filePath(kPastaOriginal), destino);
    const ResultadoDemo r =
        deJson(QJsonDocument::fromJson(lerTudo(QDir(pronto).filePath(kResultado))).object(), destino);
    QString ini = QString::fromUtf8(lerTudo(r.tavoIni));
    // Every occurrence of the build path in TAVO.INI becomes the copy's absolute path, so the copy
    // points at its own databases.
    ini.replace(original, destino);
    gravarTudo(r.tavoIni, ini.toUtf8());
    return r;
}
