#pragma once
// A real yearly database with the suite's schema, an output folder, a table-definition folder
// and the engine over an in-memory screen: a kind is run on its own, as the run calls it, and
// its file, its row in the file list and its log entries are read back.

#include "BancoTeste.h"
#include "Modelos.h"
#include "TelaMemoria.h"
#include "comum/Excecoes.h"
#include "database/CriarBanco.h"
#include "database/Demo.h"
#include "filekinds/Geradores.h"
#include "generation/DmGerar.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

inline QString pastaScripts()
{
    const QByteArray env = qgetenv("ZOMIR_DB_SCRIPTS");
    return env.isEmpty() ? QStringLiteral(ZOMIR_DB_DIR) : QString::fromLocal8Bit(env);
}

// Text padded with spaces on the right to n characters (the court's text fields).
inline QString esp(const QString& texto, int n)
{
    return texto.leftJustified(n, QLatin1Char(' '), true);
}
inline QString esp(int n)
{
    return QString(n, QLatin1Char(' '));
}
inline QString zeros(int n)
{
    return QString(n, QLatin1Char('0'));
}

// Lines as the file holds them: Windows-1252, each followed by CR LF.
inline QByteArray linhasArquivo(const QStringList& linhas)
{
    QStringEncoder enc("windows-1252");
    QByteArray r;
    for (const QString& l : linhas)
        r += QByteArray(enc.encode(l)) + "\r\n";
    return r;
}

struct EntradaEsperada {
    QString descricao;
    QString resolver;
    int registro;
};

class AmbienteKinds : public ::testing::Test {
protected:
    // Every other member at its default (a designated initializer would name them all).
    static TdmGerar::Ambiente ambienteComGeradores()
    {
        TdmGerar::Ambiente a;
        a.tabela = tabelaExecucao();
        a.geradores = geradores();
        return a;
    }

    BancoTeste banco{QStringLiteral("TAVO.FDB"), ComEsquema{{QStringLiteral("tavo_anual.sql")}}};
    QTemporaryDir saida;
    QTemporaryDir tabdef;
    QTemporaryDir programa;
    TelaMemoria tela{tabelaExecucao()};
    TdmGerar::Ambiente amb = ambienteComGeradores();
    std::unique_ptr<BancoTeste> pcasp;
    std::unique_ptr<TdmGerar> dm;
    bool entidadesDeTeste = true;   // town hall 1, council 2, fund 3 (without court unit)

    void SetUp() override
    {
        if (entidadesDeTeste)
            banco.executar(QStringLiteral(
                "INSERT INTO TABEMPRESA (EMPRESA, NOME, CODLO_TCE) VALUES (1, 'PREFEITURA MUNICIPAL', '020100');"
                "INSERT INTO TABEMPRESA (EMPRESA, NOME, CODLO_TCE) VALUES (2, 'CAMARA MUNICIPAL', '010100');"
                "INSERT INTO TABEMPRESA (EMPRESA, NOME, CODLO_TCE) VALUES (3, 'FUNDO MUNICIPAL', NULL);"));
        amb.conexao = &banco.conexao();
        amb.pastaTabDef = tabdef.path();
        amb.pastaLog = programa.path();
        tela.setPasta(saida.path());
        comoModelo = !entidadesDeTeste;
    }

    // The yearly database is still the schema's template, untouched (what the demonstration
    // loading may then take from a template of its own).
    bool comoModelo = false;

    // The chart-of-accounts database, with its schema, and the rows given.
    void bancoPCASP(const QString& linhas)
    {
        pcasp = std::make_unique<BancoTeste>(QStringLiteral("TCE_PCASP.FDB"),
                                             ComEsquema{{QStringLiteral("tce_pcasp.sql")}});
        pcasp->executar(linhas);
        amb.conexaoPCASP = &pcasp->conexao();
    }

    // The court's reference revenue file in the table-definition folder.
    void arquivoReceitas()
    {
        QFile f(QDir(tabdef.path()).filePath(QStringLiteral("AM_RECEITAS_2015.xml")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                "<FIELD attrname=\"RECEITA\" fieldtype=\"string\" WIDTH=\"20\"/>"
                "<FIELD attrname=\"NOME\" fieldtype=\"string\" WIDTH=\"200\"/></FIELDS></METADATA><ROWDATA>"
                "<ROW RECEITA=\"11125000\" NOME=\"IPTU\"/><ROW RECEITA=\"17180121\" NOME=\"FPM\"/>"
                "</ROWDATA></DATAPACKET>");
    }

    // The engine for one entity, month and fiscal year, with the kind ticked.
    void rodar(const QString& kind, const std::function<void(GeracaoKind&)>& gerador, int ano, int mes, int empresa = 1,
               const QString& tipoREM = QStringLiteral("ORÇAMENTO"))
    {
        banco.executar(
            QStringLiteral("DELETE FROM CADCLI; INSERT INTO CADCLI (ID, MEXER, EST) VALUES (1, %1, 'AM');").arg(ano));
        dm = std::make_unique<TdmGerar>(tela.ouvinte, amb);
        PedidoExecucao pedido;
        pedido.exercicio = QString::number(ano);
        pedido.mes = mes;
        pedido.entidade = QString::number(empresa);
        pedido.pasta = saida.path();
        pedido.arquivos = QStringList{kind};
        dm->prepararPedido(pedido, tipoREM);
        gerador(dm->geracao());
    }

    // A kind's generator with its definition from the group's table.
    void rodar(const QString& kind, void (*gerador)(GeracaoKind&, const Kind&), int ano, int mes, int empresa = 1,
               const QString& tipoREM = QStringLiteral("ORÇAMENTO"))
    {
        // the definition whose generator this is (the ticked kind may be another one)
        const Kind* k = nullptr;
        for (const Kind* d : todosKinds()) {
            const auto* alvo = d->gerar.target<void (*)(GeracaoKind&, const Kind&)>();
            if (alvo && *alvo == gerador)
                k = d;
        }
        ASSERT_NE(k, nullptr) << kind.toStdString();
        rodar(
            kind, [gerador, k](GeracaoKind& d) { gerador(d, *k); }, ano, mes, empresa, tipoREM);
    }

    // A kind by its name in the groups' tables, run as above.
    void rodarKind(const QString& kind, int ano, int mes, int empresa = 1,
                   const QString& tipoREM = QStringLiteral("ORÇAMENTO"))
    {
        const Kind* k = kindPorNome(kind);
        ASSERT_NE(k, nullptr) << kind.toStdString();
        rodar(
            kind, [k](GeracaoKind& d) { k->executar(d); }, ano, mes, empresa, tipoREM);
    }

    // Demonstration scripts of db/demo, in the order given, as the demo installation loads
    // them: a script whose name contains "_mov" once per lot.
    void carregarDemo(const QStringList& scripts, int ano, int lotes)
    {
        const QDir demo(QDir(pastaScripts()).filePath(QStringLiteral("demo")));
        if (comoModelo) {
            // the same load on the schema alone is built once per run and copied
            QStringList arquivos{QDir(pastaScripts()).filePath(QStringLiteral("tavo_anual.sql"))};
            for (const QString& nome : scripts)
                arquivos << demo.filePath(nome);
            const QString chave =
                QStringLiteral("demo-kinds-%1-%2-%3.fdb").arg(ano).arg(lotes).arg(resumoConteudo(arquivos));
            const QString pronto = modelo(chave, [&](const QString& caminho) {
                copiarBancoModelo(caminho, {arquivos.first()}, QStringLiteral("GIRTAVO8"));
                Conexao c(QStringLiteral("modelo-demo"));
                ParametrosConexao p = banco.conexao().parametros();
                p.banco = caminho;
                c.configurar(p);
                for (const QString& nome : scripts) {
                    QFile f(demo.filePath(nome));
                    if (!f.open(QIODevice::ReadOnly) || f.size() == 0)
                        throw ErroES(QStringLiteral("Script de demonstração vazio ou ilegível: %1").arg(nome), nome);
                    const QString texto = QString::fromUtf8(f.readAll());
                    for (int lote = 1; lote <= (nome.contains(QLatin1String("_mov")) ? lotes : 1); ++lote)
                        executarScript(c, substituirTokensDemo(texto, ano, lote));
                }
                c.fechar();
            });
            banco.substituirPor(pronto);
            comoModelo = false;
            return;
        }
        for (const QString& nome : scripts) {
            QFile f(demo.filePath(nome));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
            const QString texto = QString::fromUtf8(f.readAll());
            ASSERT_FALSE(texto.isEmpty()) << nome.toStdString();
            for (int lote = 1; lote <= (nome.contains(QLatin1String("_mov")) ? lotes : 1); ++lote)
                banco.executar(substituirTokensDemo(texto, ano, lote));
        }
    }

    // The chart-of-accounts database with the demonstration scripts of db/demo/pcasp, in name
    // order, for the fiscal year `ano`.
    void carregarPCASPDemo(int ano)
    {
        const QDir pasta(QDir(pastaScripts()).filePath(QStringLiteral("demo/pcasp")));
        QString linhas;
        for (const QString& nome : pasta.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
            QFile f(pasta.filePath(nome));
            if (f.open(QIODevice::ReadOnly))
                linhas += substituirTokensDemo(QString::fromUtf8(f.readAll()), ano, 1);
        }
        bancoPCASP(linhas);
    }

    // How many lines the file just produced holds, each checked to end in CR and to have the
    // layout's width.
    int linhas(const QString& kind, int largura)
    {
        int n = 0;
        for (const QByteArray& l : arquivo(kind).split('\n')) {
            if (l.isEmpty())
                continue;
            EXPECT_TRUE(l.endsWith('\r'));
            EXPECT_EQ(l.size() - 1, largura) << l.toStdString();
            ++n;
        }
        return n;
    }

    // The messages of the last run's log entries.
    QStringList mensagens() const
    {
        QStringList r;
        for (const auto& e : dm->log().entradas())
            r << e.DESCRICAO;
        return r;
    }

    QByteArray arquivo(const QString& kind) const
    {
        QFile f(QDir(saida.path()).filePath(kind.toLower() + QStringLiteral(".rem")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }

    bool existe(const QString& kind) const
    {
        return QFile::exists(QDir(saida.path()).filePath(kind.toLower() + QStringLiteral(".rem")));
    }

    // State image of the last file row (1 written, 2 no rows, 0 with errors).
    int imagem() const { return tela.arquivos.empty() ? -1 : tela.arquivos.back().imagem; }

    void esperarLog(const QString& arquivoREM, const std::vector<EntradaEsperada>& esperadas) const
    {
        const auto entradas = dm->log().entradas();
        ASSERT_EQ(entradas.size(), esperadas.size());
        for (size_t i = 0; i < esperadas.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(entradas[i].STATUS, QStringLiteral("ERRO"));
            EXPECT_EQ(entradas[i].ARQUIVO, arquivoREM);
            EXPECT_EQ(entradas[i].TIPOARQUIVO, dm->arquivo().grupo());
            EXPECT_EQ(entradas[i].DESCRICAO, esperadas[i].descricao);
            EXPECT_EQ(entradas[i].RESOLVER, esperadas[i].resolver);
            EXPECT_EQ(entradas[i].REGISTRO, esperadas[i].registro);
        }
    }
};

// Lets gtest print QString and QByteArray values readably.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QByteArray& b, std::ostream* os)
{
    *os << '"' << b.toStdString() << '"';
}
QT_END_NAMESPACE
