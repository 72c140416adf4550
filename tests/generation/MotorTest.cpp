// The engine end to end on a real embedded database: remittance files and their rows, the
// run and its summaries, the selection of kinds, the diary lock and Cancel. The file kinds
// here are small generators of the tests' own, written the way the real ones are.

#include "BancoTeste.h"
#include "ConsultaLonga.h"
#include "TabelasTribunal.h"
#include "TelaMemoria.h"
#include "comum/Excecoes.h"
#include "database/Entidades.h"
#include "filekinds/Geradores.h"
#include "generation/ArquivoRemessa.h"
#include "generation/DmGerar.h"
#include "generation/Formatacao.h"
#include "generation/Layout.h"
#include "generation/TabelaExecucao.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

const char* kEsquema = R"(
CREATE TABLE CADCLI (MEXER INTEGER, EST CHAR(2), CLNT1 VARCHAR(60));
CREATE TABLE TABEMPRESA (EMPRESA INTEGER NOT NULL, NOME VARCHAR(60), TRAVA DATE, TRAVADIARIO DATE);
CREATE TABLE ITENS (EMPRESA INTEGER, ORDEM INTEGER, DESCR VARCHAR(100), VALOR NUMERIC(18,2), DATA DATE);
COMMIT;
INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'Prefeitura Municipal de Teste');
INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'Camara Municipal de Teste');
INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1234, 'Fundo Municipal');
)";

QByteArray lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

class Motor : public ::testing::Test {
protected:
    BancoTeste banco{QStringLiteral("TAVO2018.FDB"), QString::fromUtf8(kEsquema)};
    QTemporaryDir saida;
    QTemporaryDir programa;
    TelaMemoria tela{tabelaExecucao()};
    TdmGerar::Ambiente amb;
    std::unique_ptr<TdmGerar> dm;
    int salvamentos = 0;
    QString exercicio;

    void SetUp() override
    {
        ano(2018);
        amb.conexao = &banco.conexao();
        amb.tabela = tabelaExecucao();
        amb.pastaLog = programa.path();
        tela.ouvinte.aoAceitar = [this] { ++salvamentos; };
        // a kind that writes one line per ITENS row of the entity: description and amount
        kind(QStringLiteral("DOTACAO"), [](GeracaoKind& dm) {
            static const Layout layout = {
                {TipoRet::C, 10, QStringLiteral("DESCR"), campo::texto(QStringLiteral("DESCR"))},
                {TipoRet::V, 6, QStringLiteral("VALOR"), campo::col(QStringLiteral("VALOR"))},
                {TipoRet::Literal, 4, QStringLiteral("Mexer"), campo::mexer()},
            };
            dm.setArquivoAtual(QStringLiteral("DOTACAO.REM"));
            if (!dm.Cria_Arquivo())
                return;
            dm.SQL(QStringLiteral("SELECT * FROM ITENS ORDER BY ORDEM"));
            int registro = 0;
            while (!dm.consulta().eof()) {
                ++registro;
                if (dm.consulta().texto(QStringLiteral("DESCR")).startsWith(QLatin1String("ERRO")))
                    dm.Log(QStringLiteral("DESCRIÇÃO COM ERRO"), QStringLiteral("MÓDULO TESTE"), registro);
                if (dm.consulta().texto(QStringLiteral("DESCR")).startsWith(QLatin1String("AVISO"))) {
                    dm.setAdvertencia(true);
                    dm.Log(QStringLiteral("SÓ UM AVISO"), QStringLiteral("MÓDULO TESTE"), registro);
                }
                dm.GravaLinha(montarLinha(layout, dm));
                dm.Incrementa();
            }
            dm.Fechar_Arquivo();
        });
        // a kind whose query never has rows
        kind(QStringLiteral("ACAOGOVERNO"), [](GeracaoKind& dm) {
            dm.setArquivoAtual(QStringLiteral("ACAOGOVERNO.REM"));
            if (!dm.Cria_Arquivo())
                return;
            dm.SQL(QStringLiteral("SELECT * FROM ITENS WHERE 1 = 0"));
            dm.Fechar_Arquivo();
        });
    }

    void ano(int a)
    {
        banco.executar(QStringLiteral("DELETE FROM CADCLI; INSERT INTO CADCLI VALUES (%1, 'AM', 'TESTE');").arg(a));
    }

    void kind(const QString& nome, std::function<void(GeracaoKind&)> g) { amb.geradores[nome] = std::move(g); }

    // Every kind of the run table that has no generator of the test's own writes a one-line
    // file, so the tests see which kinds a run produced.
    void todosOsKinds()
    {
        for (const PosicaoExecucao& p : tabelaExecucao()) {
            if (amb.geradores.contains(p.kind()))
                continue;
            const QString arq = p.arquivo;
            kind(p.kind(), [arq](GeracaoKind& dm) {
                dm.setArquivoAtual(arq);
                if (!dm.Cria_Arquivo())
                    return;
                dm.SQL(QStringLiteral("SELECT 1 AS EMPRESA FROM RDB$DATABASE"));
                dm.GravaLinha(arq);
                dm.Incrementa();
                dm.Fechar_Arquivo();
            });
        }
    }

    void abrir(int entidade = 0, int mes = 0)
    {
        dm = std::make_unique<TdmGerar>(tela.ouvinte, amb);
        tela.aoClicar = [this](Controle c) {
            if (c == Controle::CheckBoxREM)
                MarcarDesmarcarTodos(tela);
            else
                PreencheEscolheArq(tela, exercicio.toInt(), amb.tabela);
        };
        exercicio = lerExercicio(banco.conexao());
        preencherEntidades(tela, lerEntidades(banco.conexao()));
        tela.gerenciaCombos(Op::MUDA_INDEX, Controle::CbEnt, entidade);
        tela.gerenciaCombos(Op::MUDA_INDEX, Controle::CbMes, mes);
        tela.setPasta(saida.path());
        PreencheEscolheArq(tela, exercicio.toInt(), amb.tabela);
    }

    // "&Gerar Arquivos": the installation's fiscal year read again, the request from the screen.
    bool gerar()
    {
        exercicio = lerExercicio(banco.conexao());
        return dm->gerar(pedidoDaTela(tela, exercicio));
    }

    void itens(const QString& valores) { banco.executar(valores); }

    QString caminho(const QString& arq) const { return saida.filePath(arq); }

    QStringList arquivosGerados() const
    {
        QStringList r;
        for (const auto& l : tela.arquivos)
            r << l.arquivo;
        return r;
    }

    QStringList escolhas() const
    {
        QStringList r;
        for (const auto& i : tela.listas.value(Controle::CheckREM))
            r << i.texto;
        return r;
    }

    const TelaMemoria::LinhaArquivo& linha(const QString& arq) const
    {
        for (const auto& l : tela.arquivos)
            if (l.arquivo == arq)
                return l;
        static TelaMemoria::LinhaArquivo nenhuma;
        return nenhuma;
    }

    QStringList textosMensagens() const
    {
        QStringList r;
        for (const auto& m : tela.mensagens)
            r << m.texto;
        return r;
    }
};

TEST_F(Motor, WritesTheFileByteForByteAndCompletesItsRow)
{
    itens(QStringLiteral("INSERT INTO ITENS VALUES (1, 1, 'Ação & Cia', 1234.5, NULL);"
                         "INSERT INTO ITENS VALUES (1, 2, 'Linha\r\nDupla', -7, NULL);"
                         "INSERT INTO ITENS VALUES (2, 3, 'Outra entidade', 1, NULL);"
                         "INSERT INTO ITENS VALUES (1, 4, 'Preço €', 0, NULL);"));
    QFile velho(caminho(QStringLiteral("dotacao.rem")));
    ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
    velho.write("conteudo antigo que deve sumir\r\n");
    velho.close();

    abrir();
    ASSERT_TRUE(gerar());

    // Windows-1252 bytes, CR LF after every line, only the chosen entity's rows
    const QByteArray esperado =
        QByteArray("Acao   Cia1234.52018\r\n") + "LinhaDupla-07.002018\r\n" + "Preco \x80   000.002018\r\n";
    EXPECT_EQ(lerArquivo(caminho(QStringLiteral("dotacao.rem"))), esperado);
    const auto& l = linha(QStringLiteral("dotacao.rem"));
    // 1234.50 does not fit its 6 columns: the field keeps the rule's cut, and the record is
    // reported as an error (the court would read another amount)
    EXPECT_EQ(l.imagem, 0);
    EXPECT_EQ(l.subitens, (QStringList{QStringLiteral("Concluído!"), QStringLiteral("ORÇAMENTO"), QStringLiteral("3"),
                                       QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")),
                                       QStringLiteral("0 Kb"), QStringLiteral("1 REGISTROS COM ERROS!")}));
    ASSERT_EQ(dm->log().count(), 1);
    EXPECT_EQ(dm->log().entrada(0).REGISTRO, 1);
    EXPECT_EQ(dm->log().entrada(0).ARQUIVO, QStringLiteral("DOTACAO.REM"));
    EXPECT_TRUE(
        dm->log().entrada(0).DESCRICAO.startsWith(QStringLiteral("VALOR 1234,5 NÃO CABE NO CAMPO DE 6 POSIÇÕES")))
        << dm->log().entrada(0).DESCRICAO.toStdString();
    EXPECT_FALSE(l.barraVisivel);

    // the kind without rows: a 0-byte file, "Sem Registros"
    EXPECT_EQ(lerArquivo(caminho(QStringLiteral("acaogoverno.rem"))), QByteArray());
    const auto& vazio = linha(QStringLiteral("acaogoverno.rem"));
    EXPECT_EQ(vazio.imagem, 2);
    EXPECT_EQ(vazio.subitens.mid(2, 1), QStringList{QStringLiteral("0")});
    EXPECT_EQ(vazio.subitens.value(4), QStringLiteral("0 Kb"));
    // rows in creation order
    EXPECT_EQ(arquivosGerados(), (QStringList{QStringLiteral("acaogoverno.rem"), QStringLiteral("dotacao.rem")}));
    EXPECT_EQ(salvamentos, 1);
}

// A negative amount whose digits fill its field loses its first digit to the sign: the run
// reports it as it reports a positive amount that does not fit, and leaves a fitting one alone.
TEST_F(Motor, ANegativeAmountThatLosesADigitToTheSignIsLogged)
{
    itens(QStringLiteral("INSERT INTO ITENS VALUES (1, 1, 'cabe', -34.5, NULL);"
                         "INSERT INTO ITENS VALUES (1, 2, 'nao cabe', -234.5, NULL);"));
    abrir();
    ASSERT_TRUE(gerar());
    EXPECT_EQ(lerArquivo(caminho(QStringLiteral("dotacao.rem"))),
              QByteArray("cabe      -34.502018\r\n") + "nao cabe  -34.502018\r\n");
    ASSERT_EQ(dm->log().count(), 1);
    EXPECT_EQ(dm->log().entrada(0).REGISTRO, 2);
    EXPECT_EQ(dm->log().entrada(0).STATUS, QStringLiteral("ERRO"));
    EXPECT_TRUE(
        dm->log().entrada(0).DESCRICAO.startsWith(QStringLiteral("VALOR -234,5 NÃO CABE NO CAMPO DE 6 POSIÇÕES")))
        << dm->log().entrada(0).DESCRICAO.toStdString();
    EXPECT_EQ(linha(QStringLiteral("dotacao.rem")).imagem, 0);
}

// A kind may read its rows sequentially (a large result is never held whole): the same bytes,
// the entity filter applied row by row, a bar without a total, and the next kind reads whole.
TEST_F(Motor, ASequentialReadingWritesTheSameFile)
{
    itens(QStringLiteral("INSERT INTO ITENS VALUES (1, 1, 'Ação & Cia', 1234.5, NULL);"
                         "INSERT INTO ITENS VALUES (2, 2, 'Outra entidade', 1, NULL);"
                         "INSERT INTO ITENS VALUES (1, 3, 'Linha\r\nDupla', -7, NULL);"
                         "INSERT INTO ITENS VALUES (2, 4, 'Mais uma', 1, NULL);"
                         "INSERT INTO ITENS VALUES (1, 5, 'Preço €', 0, NULL);"));
    QByteArray arquivos[2];
    for (bool sequencial : {false, true}) {
        const auto dotacao = amb.geradores.value(QStringLiteral("DOTACAO"));
        if (sequencial)
            kind(QStringLiteral("DOTACAO"), [dotacao](GeracaoKind& d) {
                d.consulta().setSequencial(true);
                dotacao(d);
                EXPECT_FALSE(d.consulta().sequencial());
            });
        abrir();
        ASSERT_TRUE(gerar());
        arquivos[sequencial] = lerArquivo(caminho(QStringLiteral("dotacao.rem")));
        if (sequencial) {
            EXPECT_EQ(linha(QStringLiteral("dotacao.rem")).barraTotal, 0);
            EXPECT_EQ(linha(QStringLiteral("dotacao.rem")).barraPosicao, 4);   // 3 rows and the closing
        }
    }
    EXPECT_EQ(arquivos[1], arquivos[0]);
    EXPECT_EQ(arquivos[0],
              QByteArray("Acao   Cia1234.52018\r\n") + "LinhaDupla-07.002018\r\n" + "Preco \x80   000.002018\r\n");
}

TEST_F(Motor, SizeColumnRoundsKilobytesHalfToEven)
{
    for (auto [linhas, largura, esperado] : {std::tuple{32, 46, "2 Kb"}, std::tuple{40, 62, "2 Kb"},
                                             std::tuple{3, 20, "0 Kb"}, std::tuple{10, 100, "1 Kb"}}) {
        kind(QStringLiteral("DOTACAO"), [=](GeracaoKind& dm) {
            dm.setArquivoAtual(QStringLiteral("DOTACAO.REM"));
            if (!dm.Cria_Arquivo())
                return;
            dm.SQL(QStringLiteral("SELECT 1 AS EMPRESA FROM RDB$DATABASE"));
            for (int i = 0; i < linhas; ++i)
                dm.GravaLinha(QString(largura, QLatin1Char('x')));
            dm.Fechar_Arquivo();
        });
        tela.arquivos.clear();
        abrir();
        ASSERT_TRUE(gerar());
        const auto& l = linha(QStringLiteral("dotacao.rem"));
        EXPECT_EQ(l.subitens.value(2), QString::number(linhas));
        EXPECT_EQ(l.subitens.value(4), QString::fromLatin1(esperado)) << linhas << "x" << largura;
        EXPECT_EQ(QFileInfo(caminho(QStringLiteral("dotacao.rem"))).size(), qint64(linhas) * (largura + 2));
    }
}

TEST_F(Motor, ErrorsAndWarningsDecideRowStateLabelAndSummary)
{
    itens(QStringLiteral("INSERT INTO ITENS VALUES (1, 1, 'ok', 1, NULL);"
                         "INSERT INTO ITENS VALUES (1, 2, 'ok', 1, NULL);"
                         "INSERT INTO ITENS VALUES (1, 3, 'ERRO um', 1, NULL);"
                         "INSERT INTO ITENS VALUES (1, 4, 'AVISO', 1, NULL);"
                         "INSERT INTO ITENS VALUES (1, 5, 'ok', 1, NULL);"
                         "INSERT INTO ITENS VALUES (1, 6, 'ok', 1, NULL);"
                         "INSERT INTO ITENS VALUES (1, 7, 'ERRO dois', 1, NULL);"));
    abrir();
    tela.aoProcessar = [this] {
        if (dm->errosDaExecucao() == 1 &&
            tela.labels.value(Controle::LabContaErros) != QStringLiteral("1 Erro Encontrado."))
            ADD_FAILURE() << "label after the first error: "
                          << tela.labels.value(Controle::LabContaErros).toStdString();
    };
    ASSERT_TRUE(gerar());
    tela.aoProcessar = nullptr;

    EXPECT_EQ(tela.labels.value(Controle::LabContaErros), QStringLiteral("2 Erros Encontrados."));
    const auto& l = linha(QStringLiteral("dotacao.rem"));
    EXPECT_EQ(l.imagem, 0);
    EXPECT_EQ(l.subitens.last(), QStringLiteral("2 REGISTROS COM ERROS!"));
    EXPECT_EQ(textosMensagens(), QStringList{QStringLiteral("Existem Arquivos Gerados com Erro!")});
    EXPECT_TRUE(tela.abasVisiveis.value(Controle::tabErros));
    EXPECT_EQ(tela.paginaAtiva, 1);

    ASSERT_EQ(dm->log().count(), 3);
    const EntradaLog& e = dm->log().entrada(0);
    EXPECT_EQ(e.STATUS, QStringLiteral("ERRO"));
    EXPECT_EQ(e.ARQUIVO, QStringLiteral("DOTACAO.REM"));
    EXPECT_EQ(e.TIPOARQUIVO, QStringLiteral("ORÇAMENTO"));
    EXPECT_EQ(e.REGISTRO, 3);
    EXPECT_EQ(dm->log().entrada(1).STATUS, QStringLiteral("ADVERTENCIA"));
    EXPECT_EQ(dm->log().entrada(2).REGISTRO, 7);
    EXPECT_EQ(tela.combos.value(Controle::comboXML).itens, QStringList{QStringLiteral("DOTACAO.REM")});
    // the saved log holds the three entries
    LogErros salvo;
    salvo.carregarXML(programa.filePath(QStringLiteral("LOG_ERROS.XML")));
    EXPECT_EQ(salvo.count(), 3);
    // no lock after a run with errors
    ClientDataSet emp(&banco.conexao());
    emp.open(QStringLiteral("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"));
    EXPECT_TRUE(emp.isNull(QStringLiteral("TRAVADIARIO")));
}

TEST_F(Motor, WarningsOnlyEndWithTheWarningSummaryAndTheNextFileStartsClean)
{
    itens(QStringLiteral("INSERT INTO ITENS VALUES (1, 1, 'AVISO', 1, NULL);"));
    // a second kind after the warned one, with rows and no entries
    kind(QStringLiteral("MOVDOTMENSAL"), [](GeracaoKind& dm) {
        dm.setArquivoAtual(QStringLiteral("MOVDOTMENSAL.REM"));
        if (!dm.Cria_Arquivo())
            return;
        dm.SQL(QStringLiteral("SELECT 1 AS EMPRESA FROM RDB$DATABASE"));
        dm.GravaLinha(QStringLiteral("x"));
        dm.Incrementa();
        dm.Fechar_Arquivo();
    });
    abrir();
    ASSERT_TRUE(gerar());
    EXPECT_EQ(linha(QStringLiteral("dotacao.rem")).imagem, 4);
    EXPECT_EQ(linha(QStringLiteral("dotacao.rem")).subitens.last(), QStringLiteral("COM ADVERTÊNCIA!"));
    EXPECT_EQ(linha(QStringLiteral("movdotmensal.rem")).imagem, 1);
    EXPECT_EQ(linha(QStringLiteral("movdotmensal.rem")).subitens.last(), QString());
    EXPECT_EQ(textosMensagens(),
              QStringList{QStringLiteral("Concluido com Sucesso, porem, existem Arquivos Gerados com Advertências!")});
    EXPECT_EQ(tela.labels.value(Controle::LabContaErros), QStringLiteral("..."));
    ClientDataSet emp(&banco.conexao());
    emp.open(QStringLiteral("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"));
    EXPECT_TRUE(emp.isNull(QStringLiteral("TRAVADIARIO")));
}

TEST_F(Motor, ARunThatWouldProduceNothingIsRefusedAndLocksNothing)
{
    banco.executar(QStringLiteral("UPDATE TABEMPRESA SET TRAVA = '2018-03-31' WHERE EMPRESA = 1;"));
    abrir(0, 5);
    for (auto& item : tela.listas[Controle::CheckREM])
        item.marcado = false;
    EXPECT_FALSE(gerar());
    EXPECT_EQ(textosMensagens(),
              QStringList{
                  QStringLiteral("Nenhum arquivo selecionado para gerar. Marque os grupos e os arquivos desejados.")});
    EXPECT_TRUE(QDir(saida.path()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(dm->emExecucao());
    ClientDataSet emp(&banco.conexao());
    emp.open(QStringLiteral("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"));
    EXPECT_TRUE(emp.isNull(QStringLiteral("TRAVADIARIO")));
}

TEST_F(Motor, CleanRunLocksTheDiaryOnlyWhenTheLockIsBehindTheMonth)
{
    // month 06 with TRAVA = 31/03/2018: locks at 31.03.2018
    banco.executar(QStringLiteral("UPDATE TABEMPRESA SET TRAVA = '2018-03-31' WHERE EMPRESA = 1;"));
    abrir(0, 5);
    ASSERT_TRUE(gerar());
    EXPECT_EQ(textosMensagens(), QStringList{QStringLiteral(
                                     "Arquivos Gerados com Sucesso!\rContabilidade travada até o dia 31/03/2018!!!")});
    ClientDataSet emp(&banco.conexao());
    emp.open(QStringLiteral("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"));
    EXPECT_EQ(emp.texto(QStringLiteral("TRAVADIARIO")), QStringLiteral("31/03/2018"));
    // a clean run leaves the empty log saved
    LogErros salvo;
    salvo.carregarXML(programa.filePath(QStringLiteral("LOG_ERROS.XML")));
    EXPECT_TRUE(salvo.vazio());

    // TRAVA = 30/06/2018: nothing changes, only the first line is shown
    banco.executar(QStringLiteral("UPDATE TABEMPRESA SET TRAVA = '2018-06-30', TRAVADIARIO = NULL WHERE EMPRESA = 1;"));
    tela.mensagens.clear();
    ASSERT_TRUE(gerar());
    EXPECT_EQ(textosMensagens(), QStringList{QStringLiteral("Arquivos Gerados com Sucesso!\r")});
    emp.open(QStringLiteral("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"));
    EXPECT_TRUE(emp.isNull(QStringLiteral("TRAVADIARIO")));
    EXPECT_EQ(dm->TravaDiario(QStringLiteral("06"), QStringLiteral("1")), QString());
}

TEST_F(Motor, SelectableKindsFollowTheFiscalYear)
{
    todosOsKinds();
    // 2018: no CONTAS, no EMPENHOUNIDADE or UNIDADE, no vetoed entry (what the run table
    // calls that year, as `zomir tipos` lists it); every entry ticked and enabled
    abrir();
    QStringList lista = escolhas();
    EXPECT_EQ(lista.first(), QStringLiteral("MOVCONINICIAL"));   // the accounting group comes first
    EXPECT_FALSE(lista.contains(QStringLiteral("CONTAS")));
    EXPECT_FALSE(lista.contains(QStringLiteral("EMPENHOUNIDADE")));
    EXPECT_FALSE(lista.contains(QStringLiteral("UNIDADE")));
    EXPECT_EQ(lista.size(), kindsDoExercicio(2018).size());
    for (const auto& i : tela.listas.value(Controle::CheckREM)) {
        EXPECT_FALSE(i.texto.endsWith(QLatin1String("(Vetado)"))) << i.texto.toStdString();
        EXPECT_TRUE(i.marcado) << i.texto.toStdString();
        EXPECT_TRUE(i.habilitado) << i.texto.toStdString();
    }
    ASSERT_TRUE(gerar());
    QStringList gerados = arquivosGerados();
    EXPECT_TRUE(gerados.contains(QStringLiteral("movcondetalhe.rem")));
    EXPECT_FALSE(gerados.contains(QStringLiteral("contas.rem")));
    EXPECT_FALSE(gerados.contains(QStringLiteral("unidade.rem")));
    EXPECT_FALSE(gerados.contains(QStringLiteral("pagamentoretencaoempenho.rem")));
    EXPECT_FALSE(gerados.contains(QStringLiteral("convenioempenho.rem")));
    EXPECT_EQ(gerados.size(), kindsDoExercicio(2018).size());
    // the overall bar has one part per file and ends full
    EXPECT_EQ(tela.barraTotal.value(Controle::p1), kindsDoExercicio(2018).size());
    EXPECT_EQ(tela.barraPosicao.value(Controle::p1), kindsDoExercicio(2018).size());
    // run-table order: the budget group first, then accounting, ..., works last
    EXPECT_EQ(gerados.first(), QStringLiteral("acaogoverno.rem"));
    EXPECT_EQ(gerados.indexOf(QStringLiteral("movcondetalhe.rem")), 5);
    EXPECT_EQ(gerados.last(), QStringLiteral("obralocalizacao.rem"));

    // 2015: CONTAS instead of MOVCONDETALHE
    ano(2015);
    tela.arquivos.clear();
    abrir();
    lista = escolhas();
    EXPECT_EQ(lista.first(), QStringLiteral("CONTAS"));
    EXPECT_FALSE(lista.contains(QStringLiteral("MOVCONDETALHE")));
    ASSERT_TRUE(gerar());
    gerados = arquivosGerados();
    EXPECT_TRUE(gerados.contains(QStringLiteral("contas.rem")));
    EXPECT_FALSE(gerados.contains(QStringLiteral("movcondetalhe.rem")));

    // 2019: EMPENHOUNIDADE and UNIDADE are selectable and produced
    ano(2019);
    tela.arquivos.clear();
    abrir();
    lista = escolhas();
    EXPECT_TRUE(lista.contains(QStringLiteral("EMPENHOUNIDADE")));
    EXPECT_TRUE(lista.contains(QStringLiteral("UNIDADE")));
    ASSERT_TRUE(gerar());
    gerados = arquivosGerados();
    EXPECT_TRUE(gerados.contains(QStringLiteral("empenhounidade.rem")));
    EXPECT_EQ(gerados.last(), QStringLiteral("unidade.rem"));
}

TEST_F(Motor, UntickedKindsAndGroupsGetNoFileAndOldFilesStay)
{
    todosOsKinds();
    QFile velho(caminho(QStringLiteral("empenho.rem")));
    ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
    velho.write("antigo\r\n");
    velho.close();
    abrir();
    const int i = tela.gerenciaCheckList(Op::PEGA_INDEX, Controle::CheckREM, QStringLiteral("empenho")).toInt();
    ASSERT_GE(i, 0);
    tela.gerenciaCheckList(Op::MARCAR, Controle::CheckREM, i, false);
    tela.checkboxes[Controle::CkJurid] = false;   // unticked without a click: the list stays as it was
    ASSERT_TRUE(gerar());
    const QStringList gerados = arquivosGerados();
    EXPECT_FALSE(gerados.contains(QStringLiteral("empenho.rem")));
    EXPECT_FALSE(gerados.contains(QStringLiteral("contrato.rem")));
    EXPECT_TRUE(gerados.contains(QStringLiteral("estornoempenho.rem")));
    EXPECT_EQ(lerArquivo(caminho(QStringLiteral("empenho.rem"))), QByteArray("antigo\r\n"));

    // clicking a group rebuilds the list: hand-made ticks are lost
    tela.gerenciaCheckBox(Op::CLICK, Controle::CkJurid);
    EXPECT_FALSE(escolhas().contains(QStringLiteral("CONTRATO")));
    EXPECT_TRUE(
        tela.gerenciaCheckList(Op::MARCADO, Controle::CheckREM,
                               tela.gerenciaCheckList(Op::PEGA_INDEX, Controle::CheckREM, QStringLiteral("EMPENHO")))
            .toBool());
}

TEST_F(Motor, PreconditionsStopTheRunBeforeAnyFile)
{
    // no entity chosen
    abrir(-1);
    EXPECT_FALSE(gerar());
    EXPECT_EQ(textosMensagens(), QStringList{QStringLiteral("Selecione uma Entidade.")});
    // a refused run touches no file: the last run's log stays as it was
    EXPECT_FALSE(QFile::exists(programa.filePath(QStringLiteral("LOG_ERROS.XML"))));

    // a folder that does not exist (the user declines to make it), and an empty folder field
    // (never the root of the drive)
    const QString nova = saida.filePath(QStringLiteral("nao/existe"));
    for (const QString& pasta : {nova, QString(), QStringLiteral("   ")}) {
        tela.mensagens.clear();
        tela.escolhasPasta = 0;
        abrir();
        tela.setPasta(pasta);
        EXPECT_FALSE(gerar());
        QStringList esperadas{QStringLiteral("Local onde o Arquivo será gerado Inexistente!")};
        if (pasta == nova)
            esperadas.prepend(QStringLiteral("A pasta %1 não existe.\rDeseja criá-la para gravar os arquivos?")
                                  .arg(QDir::toNativeSeparators(nova)));
        EXPECT_EQ(textosMensagens(), esperadas);
        EXPECT_EQ(tela.escolhasPasta, 1);
        EXPECT_TRUE(tela.arquivos.empty());
    }
    EXPECT_FALSE(QFileInfo::exists(nova));
    EXPECT_EQ(salvamentos, 0);
    EXPECT_TRUE(tela.paineis.value(Controle::pnSelecao));
}

TEST_F(Motor, AFiscalYearThatIsNotFourDigitsIsRefusedBeforeAnyFile)
{
    todosOsKinds();
    for (int exercicio : {18, 20189, 0}) {
        SCOPED_TRACE(exercicio);
        ano(exercicio);
        tela.mensagens.clear();
        abrir();
        EXPECT_FALSE(gerar());
        ASSERT_EQ(tela.mensagens.size(), 1u);
        EXPECT_TRUE(tela.mensagens[0].texto.startsWith(
            QStringLiteral("O exercício da instalação (MEXER em CADCLI) deve ter quatro dígitos")));
        EXPECT_EQ(tela.mensagens[0].tipo, TipoMensagem::Erro);
        EXPECT_TRUE(tela.arquivos.empty());
        EXPECT_FALSE(dm->emExecucao());
    }
    EXPECT_EQ(salvamentos, 0);
}

// The court's entity field has three digits: a code it cannot carry (over 999, negative, not a
// number) is never read as another entity's (1234 as 123, -1 as 1); the run is refused naming it.
TEST_F(Motor, EntityCodesTheCourtCannotCarryAreRefusedNeverMappedToAnother)
{
    banco.executar(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (-1, 'Outra');"));
    itens(QStringLiteral("INSERT INTO ITENS VALUES (1234, 1, 'do fundo', 1, NULL);"
                         "INSERT INTO ITENS VALUES (123, 2, 'de outra', 1, NULL);"
                         "INSERT INTO ITENS VALUES (1, 3, 'da prefeitura', 1, NULL);"));
    abrir();
    EXPECT_EQ(tela.combos.value(Controle::CbEnt).itens,
              (QStringList{QStringLiteral("001 - PREFEITURA MUNICIPAL DE TESTE"),
                           QStringLiteral("002 - CAMARA MUNICIPAL DE TESTE"), QStringLiteral("1234 - FUNDO MUNICIPAL"),
                           QStringLiteral("-1 - OUTRA")}));
    const struct {
        int indice;
        const char* codigo;
    } casos[] = {{2, "1234"}, {3, "-1"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        tela.mensagens.clear();
        tela.gerenciaCombos(Op::MUDA_INDEX, Controle::CbEnt, c.indice);
        EXPECT_FALSE(gerar());
        ASSERT_EQ(tela.mensagens.size(), 1u);
        EXPECT_TRUE(tela.mensagens[0].texto.contains(QStringLiteral("tem o código %1, que não cabe no código de "
                                                                    "entidade de três dígitos do tribunal")
                                                         .arg(QString::fromLatin1(c.codigo))))
            << tela.mensagens[0].texto.toStdString();
        EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("dotacao.rem"))));
    }
    for (const char* entrada : {"1234 - FUNDO", "-1 - OUTRA", "0-1 - OUTRA", "A1 - X", " - X", "1000 - X"})
        EXPECT_EQ(codigoEntidade(QString::fromLatin1(entrada)), QString()) << entrada;
    for (const auto& [entrada, codigo] : {std::pair{"001 - A", "1"}, std::pair{"999 - B", "999"},
                                          std::pair{"000 - C", "0"}, std::pair{"0005 - D", "5"}})
        EXPECT_EQ(codigoEntidade(QString::fromLatin1(entrada)), QString::fromLatin1(codigo)) << entrada;
}

TEST_F(Motor, CancelInTheMiddleOfAKindRemovesItsFileAndSkipsTheRest)
{
    QString insercoes;
    for (int i = 1; i <= 10; ++i)
        insercoes += QStringLiteral("INSERT INTO ITENS VALUES (1, %1, 'ERRO %1', %1, NULL);").arg(i);
    itens(insercoes);
    todosOsKinds();
    abrir();
    int pausasDepois = 0;
    int entradasAteOFim = 0;
    tela.aoProcessar = [&] {
        entradasAteOFim = std::max(entradasAteOFim, dm->log().count());
        if (dm->cancelado())
            ++pausasDepois;
        else if (dm->arquivo().arquivoAtual() == QLatin1String("DOTACAO.REM") && dm->arquivo().linhasGravadas() == 4)
            dm->cancelar();
    };
    ASSERT_TRUE(gerar());
    tela.aoProcessar = nullptr;

    EXPECT_EQ(textosMensagens(), QStringList{QStringLiteral("Progresso Cancelado")});
    // the interrupted file is not left looking complete: neither it nor its temporary remains
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("dotacao.rem"))));
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("acaogoverno.rem"), QStringLiteral("programatrabalho.rem")}));
    // its row says so, never "Gerado com Sucesso"
    EXPECT_EQ(linha(QStringLiteral("dotacao.rem")).imagem, 0);
    EXPECT_EQ(linha(QStringLiteral("dotacao.rem")).subitens.value(5), QStringLiteral("Cancelado"));
    // the kind stopped at once: the four rows written were checked, no other
    EXPECT_EQ(entradasAteOFim, 4);
    // and the problems of the removed file are not problems of a file sent
    EXPECT_EQ(dm->log().count(), 0);
    EXPECT_EQ(dm->errosDaExecucao(), 0);
    EXPECT_EQ(tela.labels.value(Controle::LabContaErros), QStringLiteral("..."));
    EXPECT_LE(pausasDepois, 3);
    EXPECT_TRUE(tela.paineis.value(Controle::pnSelecao));
    EXPECT_TRUE(tela.navegacao);
    EXPECT_FALSE(dm->emExecucao());
    // the log is not saved: LOG_ERROS.XML is the empty one of the run's start
    LogErros salvo;
    salvo.carregarXML(programa.filePath(QStringLiteral("LOG_ERROS.XML")));
    EXPECT_TRUE(salvo.vazio());
    // and a new run can start
    tela.mensagens.clear();
    ASSERT_TRUE(gerar());
    EXPECT_EQ(ArquivoRemessa::contarLinhas(caminho(QStringLiteral("dotacao.rem"))), 10);
}

// A run cancelled in its second file: the first file stays with its problems; the one being
// written is removed with its problems, and only the first file's are reported.
TEST_F(Motor, CancelForgetsOnlyTheProblemsOfTheRemovedFile)
{
    QString insercoes;
    for (int i = 1; i <= 10; ++i)
        insercoes += QStringLiteral("INSERT INTO ITENS VALUES (1, %1, 'ERRO %1', %1, NULL);").arg(i);
    itens(insercoes);
    todosOsKinds();
    kind(QStringLiteral("MOVDOTMENSAL"), [](GeracaoKind& dm) {
        dm.setArquivoAtual(QStringLiteral("MOVDOTMENSAL.REM"));
        if (!dm.Cria_Arquivo())
            return;
        dm.SQL(QStringLiteral("SELECT * FROM ITENS ORDER BY ORDEM"));
        int registro = 0;
        for (; !dm.consulta().eof(); dm.consulta().next()) {
            dm.Log(QStringLiteral("PROBLEMA DO MOVIMENTO"), QStringLiteral("MÓDULO TESTE"), ++registro);
            dm.GravaLinha(QStringLiteral("X"));
            dm.Incrementa();
        }
        dm.Fechar_Arquivo();
    });
    abrir();
    tela.aoProcessar = [&] {
        if (!dm->cancelado() && dm->arquivo().arquivoAtual() == QLatin1String("MOVDOTMENSAL.REM") &&
            dm->arquivo().linhasGravadas() == 3)
            dm->cancelar();
    };
    ASSERT_TRUE(gerar());
    tela.aoProcessar = nullptr;

    EXPECT_TRUE(QFile::exists(caminho(QStringLiteral("dotacao.rem"))));
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("movdotmensal.rem"))));
    ASSERT_EQ(dm->log().count(), 10);
    for (int i = 0; i < dm->log().count(); ++i)
        EXPECT_EQ(dm->log().entrada(i).ARQUIVO, QStringLiteral("DOTACAO.REM"));
    EXPECT_EQ(dm->errosDaExecucao(), 10);
    EXPECT_EQ(tela.labels.value(Controle::LabContaErros), QStringLiteral("10 Erros Encontrados."));
    EXPECT_EQ(linha(QStringLiteral("movdotmensal.rem")).subitens.value(5), QStringLiteral("Cancelado"));
}

// Folder locks that nothing can hold any more do not stop a run: an empty or garbage file left
// behind, a folder, a link, a lock naming a process that no longer runs.
TEST_F(Motor, AbandonedFolderLocksDoNotBlockTheRun)
{
    const QString trava = saida.filePath(TdmGerar::nomeTravaPasta());
    auto antigo = [&] {
        QFile f(trava);
        f.open(QIODevice::ReadWrite);
        f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
    };
    auto escrever = [&](const QByteArray& conteudo) {
        QFile f(trava);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        f.close();
        antigo();
    };
    const struct {
        const char* nome;
        std::function<void()> preparar;
    } casos[] = {
        {"empty file", [&] { escrever({}); }},
        {"garbage", [&] { escrever("\x01\x02lixo\nsem pid\n"); }},
        {"process that ended", [&] { escrever("2147480000\nzomir\n" + QSysInfo::machineHostName().toUtf8() + "\n"); }},
        {"empty folder", [&] { ASSERT_TRUE(QDir().mkdir(trava)); }},
        {"link to nowhere", [&] { ASSERT_TRUE(QFile::link(saida.filePath(QStringLiteral("nada")), trava)); }},
        {"link to a file",
         [&] {
             QFile alvo(programa.filePath(QStringLiteral("alvo.txt")));
             ASSERT_TRUE(alvo.open(QIODevice::WriteOnly));
             alvo.write("guardado");
             alvo.close();
             ASSERT_TRUE(QFile::link(alvo.fileName(), trava));
         }},
    };
    abrir();
    for (const auto& c : casos) {
        c.preparar();
        tela.mensagens.clear();
        ASSERT_TRUE(gerar()) << c.nome;
        ASSERT_EQ(tela.mensagens.size(), 1u) << c.nome;
        EXPECT_TRUE(textosMensagens().first().startsWith(QStringLiteral("Arquivos Gerados com Sucesso!")))
            << c.nome << ": " << textosMensagens().join(' ').toStdString();
        EXPECT_TRUE(QFile::exists(caminho(QStringLiteral("dotacao.rem")))) << c.nome;
        EXPECT_FALSE(QFileInfo::exists(trava)) << c.nome;
    }
    // the file a link pointed to is untouched
    QFile alvo(programa.filePath(QStringLiteral("alvo.txt")));
    ASSERT_TRUE(alvo.open(QIODevice::ReadOnly));
    EXPECT_EQ(alvo.readAll(), QByteArray("guardado"));
}

// What really keeps a run from the folder is said: a folder the program cannot write into is
// not "another run", and a lock that is a folder with contents is named as such.
TEST_F(Motor, AFolderThatRefusesFilesIsReportedAsSuch)
{
    abrir();
    tela.setPasta(QStringLiteral("/sys"));   // refuses new files even to the administrator
    EXPECT_FALSE(gerar());
    ASSERT_EQ(tela.mensagens.size(), 1u);
    EXPECT_TRUE(tela.mensagens.front().texto.startsWith(QStringLiteral("Não é possível gravar na pasta /sys/")))
        << tela.mensagens.front().texto.toStdString();
    EXPECT_FALSE(tela.mensagens.front().texto.contains(QStringLiteral("Outra geração")));

    tela.mensagens.clear();
    tela.setPasta(saida.path());
    const QString trava = saida.filePath(TdmGerar::nomeTravaPasta());
    ASSERT_TRUE(QDir().mkpath(trava + QStringLiteral("/dentro")));
    EXPECT_FALSE(gerar());
    ASSERT_EQ(tela.mensagens.size(), 1u);
    EXPECT_TRUE(tela.mensagens.front().texto.contains(QStringLiteral("não é um arquivo comum")))
        << tela.mensagens.front().texto.toStdString();
    EXPECT_TRUE(QFileInfo(trava + QStringLiteral("/dentro")).isDir());
}

TEST_F(Motor, CancelDuringALongQueryStopsTheQueryItself)
{
    // a kind whose query keeps the engine busy for minutes
    kind(QStringLiteral("DOTACAO"), [](GeracaoKind& d) {
        d.setArquivoAtual(QStringLiteral("DOTACAO.REM"));
        if (!d.Cria_Arquivo())
            return;
        d.SQL(consultaLonga(), false);
        for (; !d.consulta().eof(); d.Incrementa())
            d.GravaLinha(QStringLiteral("linha"));
        d.Fechar_Arquivo();
    });
    todosOsKinds();
    abrir();
    // the window's messages run while the query does: Cancel is pressed from there
    int visitasNaConsulta = 0;
    QElapsedTimer relogio;
    tela.aoProcessar = [&] {
        if (dm->arquivo().arquivoAtual() != QLatin1String("DOTACAO.REM") || dm->cancelado() ||
            linha(QStringLiteral("dotacao.rem")).barraTotal != 0)
            return;
        if (++visitasNaConsulta == 5) {
            relogio.start();
            dm->cancelar();
        }
    };
    ASSERT_TRUE(gerar());
    tela.aoProcessar = nullptr;
    ASSERT_EQ(visitasNaConsulta, 5);
    EXPECT_LT(relogio.elapsed(), 5000);   // stopped by the engine, not run to its end
    EXPECT_EQ(textosMensagens(), QStringList{QStringLiteral("Progresso Cancelado")});
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("dotacao.rem"))));
    EXPECT_EQ(linha(QStringLiteral("dotacao.rem")).subitens.value(5), QStringLiteral("Cancelado"));
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("acaogoverno.rem"), QStringLiteral("programatrabalho.rem")}));
    EXPECT_FALSE(dm->emExecucao());
    // the connection serves the next run
    amb.geradores.remove(QStringLiteral("DOTACAO"));
    todosOsKinds();
    abrir();
    tela.mensagens.clear();
    ASSERT_TRUE(gerar());
    EXPECT_TRUE(QFile::exists(caminho(QStringLiteral("dotacao.rem"))));
}

TEST_F(Motor, ASecondPressDuringARunStartsNothing)
{
    itens(QStringLiteral(
        "INSERT INTO ITENS VALUES (1, 1, 'a', 1, NULL); INSERT INTO ITENS VALUES (1, 2, 'b', 1, NULL);"));
    abrir();
    int tentativas = 0;
    tela.aoProcessar = [&] {
        if (dm->arquivo().arquivoAtual() == QLatin1String("DOTACAO.REM") && tentativas == 0) {
            ++tentativas;
            EXPECT_FALSE(gerar());
        }
    };
    ASSERT_TRUE(gerar());
    EXPECT_EQ(tentativas, 1);
    EXPECT_EQ(ArquivoRemessa::contarLinhas(caminho(QStringLiteral("dotacao.rem"))), 2);
    EXPECT_EQ(tela.mensagens.size(), 1u);
}

TEST_F(Motor, AnErrorEndsTheRunAndTheWindowCanStartAgain)
{
    itens(QStringLiteral("INSERT INTO ITENS VALUES (1, 1, 'a', 1, NULL);"));
    kind(QStringLiteral("MOVDOTMENSAL"), [](GeracaoKind& dm) {
        dm.setArquivoAtual(QStringLiteral("MOVDOTMENSAL.REM"));
        if (!dm.Cria_Arquivo())
            return;
        dm.SQL(QStringLiteral("SELECT 1 AS EMPRESA, 'xx' AS DATA FROM RDB$DATABASE"));
        dm.GravaLinha(Ret(QStringLiteral("D"), dm.consulta().texto(QStringLiteral("DATA")), 8));
    });
    abrir();
    try {
        gerar();
        FAIL() << "the conversion error did not reach the caller";
    } catch (const ErroConversao& e) {
        EXPECT_EQ(e.texto(), QStringLiteral("xx"));
    }
    // no summary; still running until the error is handled
    EXPECT_TRUE(tela.mensagens.empty());
    EXPECT_TRUE(dm->emExecucao());
    EXPECT_FALSE(gerar());

    dm->encerrarAposErro(QStringLiteral("'xx' não é uma data válida"));
    // the file being generated is removed and its row names the error
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("movdotmensal.rem"))));
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("movdotmensal.rem.parcial"))));
    EXPECT_EQ(linha(QStringLiteral("movdotmensal.rem")).subitens.value(5),
              QStringLiteral("'xx' não é uma data válida"));
    EXPECT_NE(linha(QStringLiteral("movdotmensal.rem")).imagem, 1);
    EXPECT_FALSE(dm->emExecucao());
    EXPECT_TRUE(tela.paineis.value(Controle::pnSelecao));
    EXPECT_TRUE(tela.navegacao);
    amb.geradores.remove(QStringLiteral("MOVDOTMENSAL"));
    abrir();
    EXPECT_TRUE(gerar());
}

// An error in the middle of a run (here a value the formatter cannot read, as a database error or
// a full disk would be) does not lose what the run found: the entries of the files before it and
// of the file it stopped in are kept, saved with a mark that the run was interrupted; the file
// being written leaves nothing behind.
TEST_F(Motor, AnErrorMidRunKeepsWhatTheRunFoundInItsSavedLog)
{
    itens(QStringLiteral("INSERT INTO ITENS VALUES (1, 1, 'ERRO um', 1, NULL);"
                         "INSERT INTO ITENS VALUES (1, 2, 'ERRO dois', 1, NULL);"));
    kind(QStringLiteral("MOVDOTMENSAL"), [](GeracaoKind& dm) {
        dm.setArquivoAtual(QStringLiteral("MOVDOTMENSAL.REM"));
        if (!dm.Cria_Arquivo())
            return;
        dm.SQL(QStringLiteral("SELECT 1 AS EMPRESA, 'xx' AS DATA FROM RDB$DATABASE"));
        dm.GravaLinha(QStringLiteral("linha escrita antes do erro"));
        dm.Log(QStringLiteral("PROBLEMA ANTES DO ERRO"), QStringLiteral("MÓDULO TESTE"), 1);
        dm.GravaLinha(Ret(QStringLiteral("D"), dm.consulta().texto(QStringLiteral("DATA")), 8));
    });
    abrir();
    EXPECT_THROW(gerar(), ErroConversao);
    dm->encerrarAposErro(QStringLiteral("'xx' não é uma data válida"));
    EXPECT_TRUE(dm->interrompida());
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("movdotmensal.rem"))));
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("movdotmensal.rem.parcial"))));
    EXPECT_TRUE(dm->arquivo().parcialRestante().isEmpty());

    LogErros salvo;
    salvo.carregarXML(programa.filePath(QStringLiteral("LOG_ERROS.XML")));
    ASSERT_EQ(salvo.count(), 4);
    EXPECT_EQ(salvo.entrada(0).ARQUIVO, QStringLiteral("DOTACAO.REM"));
    EXPECT_EQ(salvo.entrada(1).ARQUIVO, QStringLiteral("DOTACAO.REM"));
    EXPECT_EQ(salvo.entrada(2).DESCRICAO, QStringLiteral("PROBLEMA ANTES DO ERRO"));
    EXPECT_EQ(salvo.entrada(3).ARQUIVO, QStringLiteral("MOVDOTMENSAL.REM"));
    EXPECT_TRUE(
        salvo.entrada(3).DESCRICAO.startsWith(QStringLiteral("GERAÇÃO INTERROMPIDA POR UM ERRO EM MOVDOTMENSAL.REM:")))
        << salvo.entrada(3).DESCRICAO.toStdString();
    EXPECT_EQ(dm->log().count(), 4);   // and on the screen
    EXPECT_FALSE(dm->emExecucao());
}

// The folder turned read-only while a file is written (here made immutable, which binds root as
// well): the file cannot take its name nor be removed, so its temporary file is emptied and the
// row says it was left, instead of saying it was discarded; the run's entries are saved.
TEST_F(Motor, AFolderThatTurnsReadOnlyHalfwayNamesTheTemporaryFileItCouldNotRemove)
{
    const QString pasta = saida.path();
    struct Liberar {
        QString pasta;
        ~Liberar() { QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), pasta}); }
    } liberar{pasta};
    bool travou = false;
    itens(QStringLiteral("INSERT INTO ITENS VALUES (1, 1, 'ERRO um', 1, NULL);"));
    kind(QStringLiteral("MOVDOTMENSAL"), [&](GeracaoKind& dm) {
        dm.setArquivoAtual(QStringLiteral("MOVDOTMENSAL.REM"));
        if (!dm.Cria_Arquivo())
            return;
        dm.SQL(QStringLiteral("SELECT 1 AS EMPRESA FROM RDB$DATABASE"));
        dm.GravaLinha(QStringLiteral("uma linha que nunca chega ao nome do arquivo"));
        travou = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), pasta}) == 0;
        dm.Incrementa();
        dm.Fechar_Arquivo();
    });
    abrir();
    try {
        gerar();
    } catch (const ErroES&) {
    }
    if (!travou)
        GTEST_SKIP() << "the folder could not be made immutable (chattr needs root and a file system that has it)";
    dm->encerrarAposErro();
    const QString parcial = caminho(QStringLiteral("movdotmensal.rem.parcial"));
    EXPECT_EQ(dm->arquivo().parcialRestante(), parcial);
    EXPECT_EQ(QFileInfo(parcial).size(), 0);
    EXPECT_FALSE(QFile::exists(caminho(QStringLiteral("movdotmensal.rem"))));
    EXPECT_TRUE(linha(QStringLiteral("movdotmensal.rem"))
                    .subitens.last()
                    .contains(QStringLiteral("o arquivo parcial movdotmensal.rem.parcial não pôde ser apagado")))
        << linha(QStringLiteral("movdotmensal.rem")).subitens.join(QLatin1Char('|')).toStdString();
    LogErros salvo;
    salvo.carregarXML(programa.filePath(QStringLiteral("LOG_ERROS.XML")));
    ASSERT_EQ(salvo.count(), 2);
    EXPECT_TRUE(salvo.entrada(1).DESCRICAO.startsWith(QStringLiteral("GERAÇÃO INTERROMPIDA")));
}

// A run refused because another one holds the folder changes nothing in it: neither the log
// there, nor the other run's temporary file.
TEST_F(Motor, ARunRefusedByTheFolderLockChangesNothingInTheFolder)
{
    amb.pastaLog = saida.path();   // the log beside the files, as the command line keeps it
    QLockFile outra(caminho(QStringLiteral(".zomir-geracao.lock")));
    ASSERT_TRUE(outra.tryLock(0));
    const std::pair<QString, QByteArray> arquivos[] = {
        {QStringLiteral("LOG_ERROS.XML"), QByteArray("<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"/>")},
        {QStringLiteral("dotacao.rem.parcial"), QByteArray("metade de outra geracao")},
        {QStringLiteral("dotacao.rem"), QByteArray("antigo\r\n")},
    };
    for (const auto& [nome, bytes] : arquivos) {
        QFile f(caminho(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    abrir();
    EXPECT_FALSE(gerar());
    ASSERT_EQ(tela.mensagens.size(), 1u);
    EXPECT_TRUE(tela.mensagens[0].texto.startsWith(QStringLiteral("Outra geração está gravando na pasta")));
    for (const auto& [nome, bytes] : arquivos)
        EXPECT_EQ(lerArquivo(caminho(nome)), bytes) << nome.toStdString();
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

TEST_F(Motor, QueriesGoToTheQueryLog)
{
    abrir();
    ASSERT_TRUE(gerar());
    const QStringList& m = tela.memo;
    const int i = m.indexOf(QStringLiteral("--********** DOTACAO.REM **********"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(m.mid(i + 1, 5), (QStringList{QStringLiteral(" "), QStringLiteral("SELECT * FROM ITENS ORDER BY ORDEM"),
                                            QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")}));
    EXPECT_EQ(dm->logSQL(), m);
}

TEST(Quantaslin, CountsLinesAsATextReaderDoes)
{
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("f.rem"));
    for (auto [conteudo, esperado] :
         {std::pair{"", 0}, std::pair{"\r\n", 0}, std::pair{"a\r\n", 1}, std::pair{"a\r\nb\r\nc\r\n", 3},
          std::pair{"a\r\nb", 2}, std::pair{"a\nb\rc", 3}, std::pair{"\r\n\r\n", 2}}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
        f.close();
        EXPECT_EQ(CicloArquivo::Quantaslin(p), esperado) << conteudo;
    }
    EXPECT_EQ(CicloArquivo::Quantaslin(dir.filePath(QStringLiteral("nao.rem"))), 0);
}

TEST(Windows1252, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(ArquivoRemessa::paraWindows1252(QString::fromUtf8("Ação€ºª中😀")), QByteArray("A\xe7\xe3o\x80\xba\xaa??"));
    EXPECT_EQ(ArquivoRemessa::deWindows1252(QByteArray("A\xe7\xe3o\x80")), QString::fromUtf8("Ação€"));
}

}   // namespace
