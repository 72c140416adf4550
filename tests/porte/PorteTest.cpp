// Size profiles of the demonstration installation: lots generated inside the database give
// the rows that sending each lot gives; the town and capital profiles have the volumes of
// March they promise, each quantity within a tight band (one line of the profile table per
// quantity and script); the profiles' own scripts stay out of the ordinary demo; a cancelled
// run of the capital stops within its next rows.

#include "Modelos.h"
#include "PartidasDemo.h"
#include "TelaMemoria.h"
#include "database/Conexao.h"
#include "database/Configuracao.h"
#include "database/Dataset.h"
#include "database/Demo.h"
#include "database/Entidades.h"
#include "database/PorteDemo.h"
#include "filekinds/Geradores.h"
#include "generation/ArquivoRemessa.h"
#include "generation/DmGerar.h"
#include "generation/TabelaExecucao.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::unique_ptr<Conexao> abrir(const QString& banco, const QString& nome)
{
    auto c = std::make_unique<Conexao>(nome);
    c->configurar(parametrosBanco(banco, true));
    c->abrir();
    return c;
}

// Every row of every table, rendered and sorted: what a database holds, whatever the order of
// the rows.
QStringList conteudo(const QString& banco)
{
    auto c = abrir(banco, QStringLiteral("porte-conteudo"));
    ClientDataSet tabelas(c.get());
    tabelas.open(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) AS T FROM RDB$RELATIONS "
                                "WHERE RDB$SYSTEM_FLAG = 0 AND RDB$VIEW_BLR IS NULL ORDER BY 1"));
    QStringList r;
    for (tabelas.first(); !tabelas.eof(); tabelas.next()) {
        const QString t = tabelas.texto(QStringLiteral("T"));
        ClientDataSet ds(c.get());
        ds.open(QStringLiteral("SELECT * FROM ") + t);
        for (ds.first(); !ds.eof(); ds.next()) {
            QStringList valores{t};
            for (const QString& campo : ds.campos())
                valores << ds.texto(campo);
            r << valores.join(QLatin1Char('|'));
        }
    }
    r.sort();
    return r;
}

int contarMarco(Conexao& c, const MetaPorte& m)
{
    ClientDataSet ds(&c);
    ds.open(QStringLiteral("SELECT COUNT(*) AS N FROM %1 WHERE %2 BETWEEN '2018-03-01' AND '2018-03-31'%3")
                .arg(QString::fromLatin1(m.tabela), QString::fromLatin1(m.colunaData),
                     m.filtro ? QStringLiteral(" AND (%1)").arg(QString::fromLatin1(m.filtro)) : QString()));
    return ds.texto(QStringLiteral("N")).toInt();
}

// The movement script of the demo that feeds a target, if it is there.
bool temScript(const MetaPorte& m)
{
    const QStringList nomes =
        QDir(QDir(pastaScriptsBanco()).filePath(QStringLiteral("demo")))
            .entryList({QString::fromLatin1(m.script) + QStringLiteral("*_mov*.sql")}, QDir::Files);
    return !nomes.isEmpty();
}

// Each quantity of the profile (once, however many scripts feed it) lands near its target:
// never under 95% (the lots are whole) nor over 110% (the mix of one lot does not overshoot a
// quantity that another script decides), and the loader reports what the database holds.
void verificarVolumes(const QString& porte, const ResultadoDemo& r)
{
    auto c = abrir(r.bancoAnual, QStringLiteral("porte-volumes"));
    // every month of every entity balances, as in the demo itself
    EXPECT_EQ(mesesDesequilibrados(*c), QStringList());
    std::vector<const MetaPorte*> medidas;
    for (const MetaPorte& m : metasPorte()) {
        const bool repetida =
            std::any_of(medidas.begin(), medidas.end(), [&](const MetaPorte* x) { return mesmaQuantidade(*x, m); });
        if (repetida || !temScript(m))
            continue;
        medidas.push_back(&m);
        const int alvo = alvoPorte(m, porte);
        const int n = contarMarco(*c, m);
        SCOPED_TRACE(std::string(m.descricao) + " (" + m.tabela + ")");
        EXPECT_GE(n, alvo * 0.95);
        EXPECT_LE(n, alvo * 1.10);
        const auto v = std::find_if(r.volumes.begin(), r.volumes.end(), [&](const ResultadoDemo::Volume& x) {
            return x.descricao == QString::fromUtf8(m.descricao);
        });
        ASSERT_NE(v, r.volumes.end());
        EXPECT_EQ(v->obtido, n);
        EXPECT_EQ(v->alvo, alvo);
    }
    EXPECT_GT(medidas.size(), 0u);
    EXPECT_EQ(r.volumes.size(), medidas.size());
    // the scripts that only complete the profiles' quantities were loaded
    EXPECT_TRUE(std::any_of(r.scripts.begin(), r.scripts.end(), [](const QString& s) { return soNoPorte(s); }));
}

class Capital : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        OpcoesDemo o;
        o.pasta = s_dir->filePath(QStringLiteral("capital"));
        o.porte = QStringLiteral("capital");
        s_capital = new ResultadoDemo(copiarDemoModelo(o));
    }
    static void TearDownTestSuite()
    {
        delete s_capital;
        delete s_dir;
    }
    static QTemporaryDir* s_dir;
    static ResultadoDemo* s_capital;
};
QTemporaryDir* Capital::s_dir = nullptr;
ResultadoDemo* Capital::s_capital = nullptr;

}   // namespace

TEST(PorteDemo, LotsInsideTheDatabaseGiveTheRowsOfLotByLotSending)
{
    // the landed scripts, and one that puts the token inside quotes, doubles a quote, names a
    // column in double quotes, commits halfway and updates what an earlier statement inserted
    QTemporaryDir scripts;
    const QDir origem(pastaScriptsBanco());
    QDirIterator it(origem.path(), {QStringLiteral("*.sql")}, QDir::Files, QDirIterator::Subdirectories);
    QStringList soPorte;
    while (it.hasNext()) {
        const QString rel = origem.relativeFilePath(it.next());
        QDir().mkpath(QFileInfo(scripts.filePath(rel)).absolutePath());
        ASSERT_TRUE(QFile::copy(it.filePath(), scripts.filePath(rel)));
        // the profiles' own scripts stay out of the ordinary demo; a copy under an ordinary
        // name takes part, so that their blocks are compared too
        if (soNoPorte(rel)) {
            soPorte << rel;
            ASSERT_TRUE(QFile::copy(it.filePath(), scripts.filePath(QString(rel).remove(QStringLiteral("_porte")))));
        }
    }
    EXPECT_FALSE(soPorte.isEmpty());
    QFile extra(scripts.filePath(QStringLiteral("demo/99_aspas_mov.sql")));
    ASSERT_TRUE(extra.open(QIODevice::WriteOnly));
    extra.write("-- {LOTE} in a comment\n"
                "INSERT INTO DESHIS (HISTO, \"NOME\") VALUES (900000 + {LOTE}, 'D''ÁGUA {LOTE}/{ANO} {LOTE}{LOTE}');\n"
                "COMMIT;\n"
                "UPDATE DESHIS SET NOME = NOME || ' ({LOTE})' WHERE HISTO = 900000 + {LOTE};\n");
    extra.close();
    const QByteArray anterior = qgetenv("ZOMIR_DB_SCRIPTS");
    qputenv("ZOMIR_DB_SCRIPTS", QFile::encodeName(scripts.path()));

    QTemporaryDir tmp;
    ResultadoDemo r[2];
    for (bool noBanco : {true, false}) {
        OpcoesDemo o;
        o.pasta = tmp.filePath(noBanco ? QStringLiteral("blocos") : QStringLiteral("lotes"));
        o.escala = 3;
        o.lotesNoBanco = noBanco;
        r[noBanco] = criarDemo(o);
    }
    qputenv("ZOMIR_DB_SCRIPTS", anterior);

    const QStringList blocos = conteudo(r[1].bancoAnual);
    EXPECT_EQ(blocos, conteudo(r[0].bancoAnual));
    EXPECT_EQ(conteudo(r[1].bancoPCASP), conteudo(r[0].bancoPCASP));
    EXPECT_TRUE(blocos.contains(QStringLiteral("DESHIS|900002|D'ÁGUA 2/2018 22 (2)")));
    for (const QString& rel : soPorte) {
        EXPECT_FALSE(r[1].scripts.contains(QFileInfo(rel).fileName())) << rel.toStdString();
        EXPECT_TRUE(r[1].scripts.contains(QFileInfo(rel).fileName().remove(QStringLiteral("_porte"))));
    }
    EXPECT_EQ(r[1].lotes.size(), r[0].lotes.size());
    for (const auto& l : r[1].lotes)
        EXPECT_EQ(l.lotes, 3) << l.script.toStdString();
}

TEST(PorteDemo, TownHasTheVolumesOfMarch)
{
    QTemporaryDir tmp;
    OpcoesDemo o;
    o.pasta = tmp.path();
    o.porte = QStringLiteral("cidade");
    verificarVolumes(o.porte, criarDemo(o));
}

TEST(PorteDemo, UnknownProfileOrProfileWithScaleIsRefused)
{
    QTemporaryDir tmp;
    OpcoesDemo o;
    o.pasta = tmp.filePath(QStringLiteral("x"));
    o.porte = QStringLiteral("metropole");
    EXPECT_THROW(criarDemo(o), ErroZomir);
    o.porte = QStringLiteral("capital");
    o.escala = 2;
    EXPECT_THROW(criarDemo(o), ErroZomir);
    EXPECT_FALSE(QFileInfo::exists(o.pasta));
}

TEST_F(Capital, HasTheVolumesOfMarch)
{
    verificarVolumes(QStringLiteral("capital"), *s_capital);
    // movement scripts without a target take the profile's default lots
    for (const auto& l : s_capital->lotes) {
        const QString nome = QFileInfo(l.script).fileName();
        const bool comMeta = std::any_of(metasPorte().begin(), metasPorte().end(), [&](const MetaPorte& m) {
            return nome.startsWith(QString::fromLatin1(m.script));
        });
        if (!comMeta) {
            EXPECT_EQ(l.lotes, porte(QStringLiteral("capital"))->lotesPadrao) << nome.toStdString();
        }
    }
}

// The town hall's run of March over the capital, every group ticked, cancelled from the screen
// when a file reaches 100 lines: that file is dropped (a file is complete or absent), no other
// file follows, and the engine comes back to the screen only a few more times (it walks no
// further rows).
TEST_F(Capital, CancelledRunStopsWithinItsNextRows)
{
    auto anual = abrir(s_capital->bancoAnual, QStringLiteral("porte-anual"));
    auto pcasp = abrir(s_capital->bancoPCASP, QStringLiteral("porte-pcasp"));
    QTemporaryDir saida, programa;
    TelaMemoria tela{tabelaExecucao()};
    TdmGerar::Ambiente amb;
    amb.tabela = tabelaExecucao();
    amb.geradores = geradores();
    amb.conexao = anual.get();
    amb.conexaoPCASP = pcasp.get();
    amb.pastaTabDef = QFileInfo(s_capital->receitas).absolutePath();
    amb.pastaLog = programa.path();
    TdmGerar dm(tela.ouvinte, amb);
    const QString exercicio = lerExercicio(*anual);
    tela.aoClicar = [&tela, &exercicio](Controle c) {
        if (c == Controle::CheckBoxREM)
            MarcarDesmarcarTodos(tela);
        else
            PreencheEscolheArq(tela, exercicio.toInt(), tabelaExecucao());
    };
    preencherEntidades(tela, lerEntidades(*anual));
    tela.gerenciaCombos(Op::MUDA_INDEX, Controle::CbEnt, 0);
    tela.gerenciaCombos(Op::MUDA_INDEX, Controle::CbMes, 2);
    tela.setPasta(saida.path());
    for (const DefinicaoGrupo* g : gruposEscolha())
        tela.checkboxes[controlesGrupo(g->grupo).checkbox] = true;
    PreencheEscolheArq(tela, exercicio.toInt(), tabelaExecucao());

    constexpr int kLinhas = 100;
    QString cancelado;
    QStringList arquivosAntes;
    int voltasDepois = -1;
    tela.aoProcessar = [&] {
        if (voltasDepois >= 0) {
            ++voltasDepois;
            return;
        }
        if (dm.arquivo().linhasGravadas() == kLinhas) {
            cancelado = dm.arquivo().arquivoAtual().toLower();
            arquivosAntes = QDir(saida.path()).entryList(QDir::Files, QDir::Name);
            voltasDepois = 0;
            dm.Cancelar();
        }
    };
    ASSERT_TRUE(dm.gerar(pedidoDaTela(tela, lerExercicio(*anual))));
    tela.aoProcessar = nullptr;

    ASSERT_FALSE(cancelado.isEmpty()) << "nenhum arquivo da capital chegou a " << kLinhas << " linhas";
    // a file is complete or absent: the cancelled one is gone, the ones before it stay, none follows
    EXPECT_FALSE(QFile::exists(saida.filePath(cancelado)));
    QStringList completos;
    for (const QString& f : arquivosAntes)
        if (f.endsWith(QLatin1String(".rem")))
            completos << f;
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files, QDir::Name), completos);
    EXPECT_LE(voltasDepois, 4);
    ASSERT_FALSE(tela.mensagens.empty());
    EXPECT_EQ(tela.mensagens.back().texto, QStringLiteral("Progresso Cancelado"));
    EXPECT_FALSE(dm.emExecucao());
}
