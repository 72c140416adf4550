/*
 * Tests Tratar_Erro, which turns a database error text into the warnings a user sees. The engine
 * texts below are first checked against a scratch schema that provokes each one. They are then fed
 * through a table of cases, and the warnings recorded by the test installation, in place of
 * dialogs, are compared with the expected ones. Most texts map to a fixed message plus a detail
 * taken from the text, and deadlocks also request a close of the program. A locked database and a
 * duplicate discount detail consult the yearly database before a message is chosen, and they fall
 * back to the generic message when it cannot be reached.
 */
#include "database/TrataErros.h"
#include "BancoTeste.h"
#include "InstalacaoTeste.h"
#include "comum/Excecoes.h"
#include "database/Dataset.h"
#include "database/Transacao.h"

#include <QThread>
#include <gtest/gtest.h>

namespace {

// What the engine says, as our client gives it (collected by provoking each error on an
// embedded database; `EngineTexts` below provokes them again).
const QString kFK =
    QStringLiteral("violation of FOREIGN KEY constraint \"FK_ITEM_PEDIDO\" on table \"ITEM\" - Foreign key "
                   "reference target does not exist - Problematic key value is (\"PEDIDO\" = 99)");
// The same constraint as kFK, raised from the parent side by changing an ID that a child row still
// refers to.
const QString kFKDetalhe =
    QStringLiteral("violation of FOREIGN KEY constraint \"FK_ITEM_PEDIDO\" on table \"ITEM\" - Foreign "
                   "key references are present for the record - Problematic key value is (\"ID\" = 1)");
const QString kPK = QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint \"PK_PEDIDO\" on table \"PEDIDO\" - "
                                   "Problematic key value is (\"ID\" = 1)");
const QString kUnico =
    QStringLiteral("attempt to store duplicate value (visible to active transactions) in unique index "
                   "\"UNQ_PEDIDO_NOME\" - Problematic key value is (\"NOME\" = 'A')");
const QString kCheck =
    QStringLiteral("Operation violates CHECK constraint VALOR_MENOR_ANULADO on view or table ITEM - At "
                   "trigger 'CHECK_1'");
const QString kNulo = QStringLiteral("validation error for column \"PEDIDO\".\"NOME\", value \"*** null ***\"");
const QString kColuna = QStringLiteral("Dynamic SQL Error - SQL error code = -206 - Column unknown - XYZ - At line 1, "
                                       "column 8");
const QString kTabela =
    QStringLiteral("Dynamic SQL Error - SQL error code = -204 - Table unknown - NAO_EXISTE - At line 1, "
                   "column 15");
const QString kBloqueado =
    QStringLiteral("exception 1 - E_BLOQ - Operação não permitida, banco de dados bloqueado! - At "
                   "trigger 'TR_PEDIDO_BLOQ' line: 1, col: 65");
const QString kDeadlock =
    QStringLiteral("deadlock - update conflicts with concurrent update - concurrent transaction number "
                   "is 6");
const QString kConversao = QStringLiteral("conversion error from string \"abc\"");
// The unique index on the discount detail has its own rule, which reads CONFIG_TAVO, in addition
// to the key-violation message.
const QString kDescontoDuplicado = QStringLiteral(
    "attempt to store duplicate value (visible to active transactions) in unique index \"UNQ1_DESCON_DETALHE\" - "
    "Problematic key value is (\"CTA_RECEIT_DESCON_DETALHE\" = 1, \"CTA_DESCSUB\" = 2, \"CTA_SUBORD\" = 3)");

// The scratch schema for EngineTexts has a parent with a named primary key and a unique name
// index, and a child with a foreign key and a CHECK on VALOR. It also has a BEFORE DELETE trigger
// that raises E_BLOQ. SET TERM changes the statement terminator so the semicolon in the trigger
// body does not end the statement. One parent row and one child row are seeded so the conflicts
// can occur.
const QString kEsquema = QStringLiteral(
    "CREATE TABLE PEDIDO (ID INTEGER NOT NULL, NOME VARCHAR(20) NOT NULL, CONSTRAINT PK_PEDIDO PRIMARY KEY (ID));"
    "CREATE TABLE ITEM (ID INTEGER NOT NULL PRIMARY KEY, PEDIDO INTEGER, VALOR NUMERIC(15,2), "
    "CONSTRAINT FK_ITEM_PEDIDO FOREIGN KEY (PEDIDO) REFERENCES PEDIDO (ID), "
    "CONSTRAINT VALOR_MENOR_ANULADO CHECK (VALOR >= 0));"
    "CREATE UNIQUE INDEX UNQ_PEDIDO_NOME ON PEDIDO (NOME);"
    "CREATE EXCEPTION E_BLOQ 'Operação não permitida, banco de dados bloqueado!';"
    "COMMIT;"
    "SET TERM ^ ;"
    "CREATE TRIGGER TR_PEDIDO_BLOQ FOR PEDIDO BEFORE DELETE AS BEGIN EXCEPTION E_BLOQ; END^"
    "SET TERM ; ^"
    "INSERT INTO PEDIDO VALUES (1, 'A');"
    "INSERT INTO ITEM VALUES (1, 1, 0);");

// Runs the action and returns the engine text of the ErroBanco it throws, or a marker when nothing
// is thrown, so a missing error fails the comparison visibly instead of matching an empty text.
QString textoDoMotor(const std::function<void()>& f)
{
    try {
        f();
    } catch (const ErroBanco& e) {
        return e.textoBanco();
    }
    return QStringLiteral("(sem erro)");
}

// These are the fixed prefixes Tratar_Erro puts before the detail; a bare carriage return
// separates the lines, and the texts must match byte for byte.
const QString kFkMsg =
    QStringLiteral("Atenção!!! \r\rExistem Registros que dependem do Registro que você está tentando "
                   "alterar ou excluir...\rA Operação será cancelada.\r\r Erro de chave estrangeira:");
const QString kPkMsg =
    QStringLiteral("Atenção!!! \r\rViolação de Chave Primária! Registro já Existe...\r\rA Operação será "
                   "cancelada.\r");
const QString kDeadlockMsg = QStringLiteral(
    "Ocorreram Problemas e o sistema será finalizado!\r\rTente novamente! Se persistir o problema entre em contato com "
    "seu representante ou suporte técnico, informando o problema abaixo.\r\rDescrição do problema: \r");
const QString kColunaMsg =
    QStringLiteral("Atenção!!! \r\rCampo não encontrado na Tabela do Banco de Dados...\rEfetuar "
                   "Atualização do TABDEF...\r\rPode ser Necessário Atualizar o Banco do Exercicio "
                   "Anterior\r\rErro Campo Não Encontrado:");
const QString kObrigatorioMsg =
    QStringLiteral("Atenção!!! \r\rCampo de Preenchimento Obrigatório!!!\r\rFavor Informar um "
                   "Valor");
const QString kCheckMsg = QStringLiteral("Atenção!!! \r\rErro de checagem! Com essa alteração o valor poderá ficar "
                                         "negativo devido já existir uma anulação! \rA Operação será cancelada.\r\r "
                                         "Checagem:");
const QString kProblemasMsg = QStringLiteral("Ocorreram Problemas...\r");

using Aviso = AvisosGravados::Aviso;

// One row of the table: the error text, the warnings expected in order, and whether a close must
// be requested, which is true only for the deadlock rows.
struct Caso {
    const char* nome;
    QString texto;
    QList<Aviso> esperado;
    bool encerra = false;
};

// Error warnings carry TipoMensagem::Erro and the title Erro, while attention warnings carry
// Advertencia and Atenção; conferir compares all three fields.
Aviso erro(const QString& t)
{
    return {t, TipoMensagem::Erro, QStringLiteral("Erro")};
}
Aviso atencao(const QString& t)
{
    return {t, TipoMensagem::Advertencia, QStringLiteral("Atenção")};
}

// ASSERT on the count ends the helper early on a mismatch, so the indexing below never runs past
// the recorded list.
void conferir(const AvisosGravados& gravados, const QList<Aviso>& esperado, const char* nome)
{
    ASSERT_EQ(gravados.avisos.size(), esperado.size()) << nome;
    for (int i = 0; i < esperado.size(); ++i) {
        EXPECT_EQ(gravados.avisos[i].texto, esperado[i].texto) << nome << " #" << i;
        EXPECT_EQ(gravados.avisos[i].tipo, esperado[i].tipo) << nome << " #" << i;
        EXPECT_EQ(gravados.avisos[i].titulo, esperado[i].titulo) << nome << " #" << i;
    }
}

}   // namespace

TEST(TratarErro, EngineTexts)
{
    BancoTeste b(QStringLiteral("T.FDB"), kEsquema);
    Conexao& c = b.conexao();
    // Each action breaks one part of the schema on purpose: a child with missing parent 99, a
    // referenced ID changed, a duplicate ID, a duplicate name, a negative VALOR, a missing NOME,
    // an unknown column and table, a delete that hits the trigger, and a bad cast.
    EXPECT_EQ(textoDoMotor([&] { c.executar(QStringLiteral("INSERT INTO ITEM VALUES (2, 99, 0)")); }), kFK);
    EXPECT_EQ(textoDoMotor([&] { c.executar(QStringLiteral("UPDATE PEDIDO SET ID = 5 WHERE ID = 1")); }), kFKDetalhe);
    EXPECT_EQ(textoDoMotor([&] { c.executar(QStringLiteral("INSERT INTO PEDIDO VALUES (1, 'B')")); }), kPK);
    EXPECT_EQ(textoDoMotor([&] { c.executar(QStringLiteral("INSERT INTO PEDIDO VALUES (2, 'A')")); }), kUnico);
    EXPECT_EQ(textoDoMotor([&] { c.executar(QStringLiteral("INSERT INTO ITEM VALUES (3, 1, -1)")); }), kCheck);
    EXPECT_EQ(textoDoMotor([&] { c.executar(QStringLiteral("INSERT INTO PEDIDO (ID) VALUES (3)")); }), kNulo);
    EXPECT_EQ(textoDoMotor([&] { ClientDataSet(&c).open(QStringLiteral("SELECT XYZ FROM PEDIDO")); }), kColuna);
    EXPECT_EQ(textoDoMotor([&] { ClientDataSet(&c).open(QStringLiteral("SELECT * FROM NAO_EXISTE")); }), kTabela);
    EXPECT_EQ(textoDoMotor([&] { c.executar(QStringLiteral("DELETE FROM PEDIDO WHERE ID = 1")); }), kBloqueado);
    EXPECT_EQ(textoDoMotor(
                  [&] { ClientDataSet(&c).open(QStringLiteral("SELECT CAST('abc' AS INTEGER) FROM RDB$DATABASE")); }),
              kConversao);

    // deadlock: a row changed and committed by another transaction after ours began
    Transacao nossa(c);
    // A statement that touches no row, so that our transaction has really begun before the other
    // thread commits.
    c.executar(QStringLiteral("UPDATE ITEM SET VALOR = 0 WHERE ID = -1"));
    const ParametrosConexao p = c.parametros();
    // A second connection with the same parameters, on its own thread, commits a change to the
    // row; waiting for the thread ensures that commit has happened before our update.
    QThread* outra = QThread::create([p] {
        Conexao a(QStringLiteral("outra"));
        a.configurar(p);
        Transacao t(a);
        a.executar(QStringLiteral("UPDATE PEDIDO SET NOME = 'X' WHERE ID = 1"));
        t.confirmar();
    });
    outra->start();
    outra->wait();
    delete outra;
    // Our update of that row now conflicts with the committed one; the transaction number varies,
    // so only the text before it is compared.
    const QString deadlock =
        textoDoMotor([&] { c.executar(QStringLiteral("UPDATE PEDIDO SET NOME = 'Y' WHERE ID = 1")); });
    nossa.desfazer();
    EXPECT_TRUE(deadlock.startsWith(QStringLiteral("deadlock - update conflicts with concurrent update - concurrent "
                                                   "transaction number is ")))
        << deadlock.toStdString();
}

TEST(TratarErro, TableOfTextsAndMessages)
{
    InstalacaoTeste inst;   // records the messages; no TAVO.INI: the database checks cannot run
    // The cases show how the details are taken. For FK_ names, matched in either case, RETORNA
    // keeps the name up to and including the next double quote, or to the end when no quote
    // follows, after a newline. Key violations append the whole text upper-cased. CHECK keeps what
    // follows the constraint word. A text with both FK_ and PK_ yields two warnings, FK first.
    // Unrecognised texts get the generic prefix and the text unchanged.
    const Caso casos[] = {
        {"chave estrangeira", kFK, {erro(kFkMsg + QStringLiteral("\nFK_ITEM_PEDIDO\""))}},
        {"registro com dependentes", kFKDetalhe, {erro(kFkMsg + QStringLiteral("\nFK_ITEM_PEDIDO\""))}},
        {"FK_X entre aspas", QStringLiteral("Erro \"FK_X\" na tabela"), {erro(kFkMsg + QStringLiteral("\nFK_X\""))}},
        {"FK_ sem aspas",
         QStringLiteral("restricao fk_abc violada"),
         {erro(kFkMsg + QStringLiteral("\nfk_abc violada"))}},
        {"chave primaria", kPK, {erro(kPkMsg + maiusculasErro(kPK))}},
        {"indice unico", kUnico, {erro(kPkMsg + maiusculasErro(kUnico))}},
        {"FK_ e PK_",
         QStringLiteral("\"FK_A\" e \"PK_B\""),
         {erro(kFkMsg + QStringLiteral("\nFK_A\"")), erro(kPkMsg + QStringLiteral("\"FK_A\" E \"PK_B\""))}},
        {"checagem",
         kCheck,
         {erro(kCheckMsg + QStringLiteral("\nVALOR_MENOR_ANULADO on view or table ITEM - At trigger 'CHECK_1'"))}},
        {"campo obrigatorio do motor", kNulo, {erro(kObrigatorioMsg)}},
        {"campo obrigatorio", QStringLiteral("Field 'NOME' must have a value"), {erro(kObrigatorioMsg)}},
        {"coluna desconhecida", kColuna, {erro(kColunaMsg + maiusculasErro(kColuna))}},
        {"deadlock", kDeadlock, {atencao(kDeadlockMsg + kDeadlock)}, true},
        {"deadlock minusculo",
         QStringLiteral("lock conflict - deadlock"),
         {atencao(kDeadlockMsg + QStringLiteral("lock conflict - deadlock"))},
         true},
        {"nao reconhecido", kConversao, {erro(kProblemasMsg + kConversao)}},
        {"tabela desconhecida", kTabela, {erro(kProblemasMsg + kTabela)}},
        // the database checks cannot reach the database: only the generic message
        {"banco bloqueado inacessivel", kBloqueado, {erro(kProblemasMsg + kBloqueado)}},
        {"falha catastrofica",
         QStringLiteral("Falha catastrófica"),
         {erro(kProblemasMsg + QStringLiteral("Falha catastrófica"))}},
        {"desconto duplicado inacessivel", kDescontoDuplicado, {erro(kPkMsg + maiusculasErro(kDescontoDuplicado))}},
    };
    // Warnings accumulate across calls, so each case starts from a cleared list; every case
    // expects Tratar_Erro to return true.
    for (const Caso& k : casos) {
        inst.avisos.limpar();
        EXPECT_TRUE(Tratar_Erro(k.texto)) << k.nome;
        conferir(inst.avisos, k.esperado, k.nome);
        // A close is counted separately from the warnings and must happen only for the deadlock
        // rows.
        EXPECT_EQ(inst.avisos.encerramentos, k.encerra ? 1 : 0) << k.nome;
    }
}

TEST(TratarErro, LockedDatabaseAsksTheDatabase)
{
    InstalacaoTeste inst;
    inst.iniLocal();
    // The yearly database is created with the lock flag set and with a user name and message,
    // which the locked-database message quotes after its fixed text.
    inst.criarAnual(QStringLiteral("UPDATE CADCLI SET BLOQBANCO = 'S', BLOQNOME = 'ANA', BLOQMSG = 'FECHAMENTO';"));

    EXPECT_TRUE(Tratar_Erro(kBloqueado));
    conferir(inst.avisos,
             {erro(QStringLiteral("Atenção!!! \r\rOperação não permitida, banco de dados bloqueado para manutenção!\r\r"
                                  "A Operação será cancelada.\r\rUsuário responsável pelo bloqueio: ANA\r"
                                  "Mensagem do usuário: FECHAMENTO\r\rErro:") +
                   kBloqueado)},
             "bloqueado");

    // not blocked: the text itself
    InstalacaoTeste::conectar(inst.caminhoAnual())->executar(QStringLiteral("UPDATE CADCLI SET BLOQBANCO = 'N'"));
    inst.avisos.limpar();
    // This text is the upper-cased form of the catastrophic-failure text, with ó left as
    // maiusculasErro leaves it; with the database reachable and unlocked, it is shown as it is,
    // without the generic prefix used when the database could not be read.
    EXPECT_TRUE(Tratar_Erro(QStringLiteral("FALHA CATASTRóFICA no servidor")));
    conferir(inst.avisos, {erro(QStringLiteral("FALHA CATASTRóFICA no servidor"))}, "desbloqueado");
}

TEST(TratarErro, DuplicateDiscountAsksConfigTavo)
{
    InstalacaoTeste inst;
    inst.iniLocal();
    // With RECEITA_DETALHE stored as ' N ' and CTA_PAG_DESCO as 'S', the discount text yields its
    // own attention warning before the usual key-violation error.
    inst.criarAnual(QStringLiteral("INSERT INTO CONFIG_TAVO VALUES ('CONTAS', 'RECEITA_DETALHE', ' N ');"
                                   "INSERT INTO CONFIG_TAVO VALUES ('CONTAS', 'CTA_PAG_DESCO', 'S');"));
    const Aviso aviso = atencao(
        QStringLiteral("Violação de Chave Única de Detalhamento ao inserir descontos de pagamento!\r\rConforme "
                       "parametrizado, o sistema está controlando o saldo financeiro do desconto pelo Detalhamento da "
                       "Ficha de Receita. \r\rVerifique se existe Detalhamento da Conta Corrente igual o Detalhamento "
                       "da Ficha de Receita. \r\rOBS: Esta verificação ocorre independente do Detalhamento da Conta "
                       "Corrente possuir data de encerramento. \r\rDescrição do problema: \r") +
        kDescontoDuplicado);
    EXPECT_TRUE(Tratar_Erro(kDescontoDuplicado));
    conferir(inst.avisos, {aviso, erro(kPkMsg + maiusculasErro(kDescontoDuplicado))}, "N");

    // both settings on: no warning of its own; a text without other rule gets the generic one
    InstalacaoTeste::conectar(inst.caminhoAnual())->executar(QStringLiteral("UPDATE CONFIG_TAVO SET VALOR = 'S'"));
    inst.avisos.limpar();
    const QString semIndice = QStringLiteral("UNQ1_DESCON_DETALHE CTA_RECEIT_DESCON_DETALHE CTA_DESCSUB CTA_SUBORD");
    // With both settings at S there is no warning of its own, and this text, which names the index
    // and columns without the unique-index wording, matches no key rule, so only the generic
    // message remains.
    EXPECT_TRUE(Tratar_Erro(semIndice));
    conferir(inst.avisos, {erro(kProblemasMsg + semIndice)}, "S");
}

TEST(TratarErro, Retorna)
{
    // RETORNA takes the text and a position and returns a newline followed by the name, stopping
    // after the closing quote when there is one; maiusculasErro upper-cases only unaccented
    // letters, so ç and ã stay lower case.
    EXPECT_EQ(RETORNA(QStringLiteral("ab \"FK_X\" cd"), 5), QStringLiteral("\nFK_X\""));
    EXPECT_EQ(RETORNA(QStringLiteral("ab FK_X"), 4), QStringLiteral("\nFK_X"));
    EXPECT_EQ(maiusculasErro(QStringLiteral("Operação não permitida")), QStringLiteral("OPERAçãO NãO PERMITIDA"));
}
