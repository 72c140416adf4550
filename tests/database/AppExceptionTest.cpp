/*
 * Checks how error texts and exception objects become the response shown to the user: whether it
 * is shown, its text, title, message type and whether to reconnect. Each table of Caso is run
 * twice, once through the text rule (regraAcessoDados or regraOutrosErros) and once through
 * classificar on the matching exception type, so both routes must give the same answer. The last
 * two tests build an installation with yearly databases and drive the global frmAppException.
 * Their warnings are collected in inst.avisos, and a connection error reconnects whatever
 * connection was registered with setConexaoAnual.
 */
#include "database/AppException.h"
#include "InstalacaoTeste.h"
#include "comum/Excecoes.h"
#include "database/BaseDados.h"
#include "database/Dataset.h"

#include <gtest/gtest.h>

namespace {

const QString kAtencao = QStringLiteral("Atenção");
const QString kEstrutura = QStringLiteral("ERRO DE ESTRUTURA");
// Suffix that follows "O Campo \"<field>". Its %1 takes the text before the colon, so
// "cdsEntidade: Field 'CODLO_TCE' not found" gives arg("cdsEntidade"), and a text with no prefix
// gives an empty argument.
const QString kCampoNaoEncontrado = QStringLiteral(
    "\" não foi encontrado na tabela %1!! \rAtualize a estrutura dos arquivos!!!\rComo: \"Módulo Principal\"- Menu "
    "\"Utilitarios\"-\"Atualização da Base de Dados\" !!!\r\rCaso a atualização não resolver o problema, atualize a "
    "\"Definição das tabelas\"-\"TABDEF\" pelo \"ATUALIZADOR AUTOMÁTICO\" ou pela internet no site.");
// Suffix for an engine "Table unknown" error, placed right after "A Tabela \"<name>". Unlike the
// field suffix, it has no placeholder.
const QString kTabelaMsg = QStringLiteral(
    "\" não foi encontrada no banco de dados !! \rAtualize a estrutura dos arquivos!!!\rComo: \"Módulo Principal\"- "
    "Menu "
    "\"Utilitarios\"-\"Atualização da Base de Dados\" !!!\r\rCaso a atualização não resolver o problema, atualize a "
    "\"Definição das tabelas\"-\"TABDEF\" pelo atualizador automático ou pela internet no site. ");
// Suffix for an engine "Column unknown" error. Its wording differs from kCampoNaoEncontrado, so
// the two routes cannot share one expected string.
const QString kColunaMsg = QStringLiteral(
    "\" não foi encontrado na tabela !! \rAtualize a estrutura dos arquivos!!!\rComo: \"Módulo Principal\"- Menu "
    "\"Utilitarios\"-\"Atualização da Base de Dados\" !!!\r\rCaso a atualização não resolver o problema, atualize a "
    "\"Definição das tabelas\"-\"TABDEF\" através do módulo \"atualizador automático via internet\" ou pelo site.");
// Prefix of every connection-failure message. The original text follows with no separator, and
// every case that expects it also expects reconectar to be true.
const QString kFalha = QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!");
// Prefix of the fallback message, with the original text appended directly, as in kOutro +
// "falhou".
const QString kOutro = QStringLiteral("O seguinte erro ocorreu...\rErro:");

// Expected outcome for one input. Most cases give only nome, texto and mensagem, so they rely on
// the defaults: title "Atenção", type Informacao, no reconnection.
struct Caso {
    const char* nome;
    QString texto;
    QString mensagem;   // empty: nothing shown
    QString titulo = QStringLiteral("Atenção");
    TipoMensagem tipo = TipoMensagem::Informacao;
    bool reconectar = false;
};

// Compares a response with a case, tagging each failure with the case's name so the failing row of
// a table can be identified.
void conferir(const RespostaExcecao& r, const Caso& k)
{
    // An empty expected message means the response must not be shown. That is how the empty-input
    // row and the abandoned-operation check are expressed.
    EXPECT_EQ(r.mostrar, !k.mensagem.isEmpty()) << k.nome;
    // A hidden response carries nothing worth comparing, so its text, title, type and reconnect
    // flag are left unchecked.
    if (!r.mostrar)
        return;
    EXPECT_EQ(r.texto, k.mensagem) << k.nome;
    EXPECT_EQ(r.titulo, k.titulo) << k.nome;
    EXPECT_EQ(r.tipo, k.tipo) << k.nome;
    EXPECT_EQ(r.reconectar, k.reconectar) << k.nome;
}

}   // namespace

// Errors raised by the dataset layer, in their English wording and in the layer's own Portuguese
// wording for a missing field.
TEST(AppException, DataLayerErrors)
{
    // Cases that differ by a detail. Plain "Key violation" is an Advertencia, while "Key violation
    // on table X" stays Informacao and keeps the original text after \r. In the range rows, field
    // 'PercPerda' is shown as "Percentual da Perda" and 'PercDesconto' is shown as is, and "%" is
    // added to the value and the upper bound. The field name in the second range row contains
    // "to", so the parser must not split on it. Finally, a connection error reaching the dataset
    // layer still asks for a reconnection.
    const Caso casos[] = {
        {"campo nao encontrado", QStringLiteral("cdsEntidade: Field 'CODLO_TCE' not found"),
         QStringLiteral("O Campo \"CODLO_TCE") + kCampoNaoEncontrado.arg(QStringLiteral("cdsEntidade")), kEstrutura},
        {"campo nao encontrado sem tabela", QStringLiteral("Field 'X' not found"),
         QStringLiteral("O Campo \"X") + kCampoNaoEncontrado.arg(QString()), kEstrutura},
        {"campo nao encontrado, nossa camada", QStringLiteral("Campo 'EMPRESA' não encontrado."),
         QStringLiteral("O Campo \"EMPRESA") + kCampoNaoEncontrado.arg(QString()), kEstrutura},
        {"tipo do campo", QStringLiteral("cdsX: Field 'VALOR' is not of the expected type"),
         QStringLiteral("O Tipo do Campo \"VALOR\" foi modificado !!  \rAtualize a estrutura dos arquivos!!!\rEntre no "
                        "\"Módulo Principal\"- Menu \"Utilitarios\"-\"Correção da Base de Dados\" - \"Correção da "
                        "Estrutura\"!!!\r\rCaso a atualização não resolver o problema, atualize a \"Definição das "
                        "tabelas\" pela internet no site."),
         kEstrutura},
        {"violacao de chave", QStringLiteral("Key violation"),
         QStringLiteral("Não foi possível inserir este Registro. Violação de Chave!!"), kAtencao,
         TipoMensagem::Advertencia},
        {"violacao de chave na tabela", QStringLiteral("Key violation on table X"),
         QStringLiteral("Violação de chave primária! Código já existe! Verifique! \rKey violation on table X")},
        {"mestre com detalhes", QStringLiteral("Master has detail records. Cannot delete or modify."),
         QStringLiteral("Não é possivel deletar este registro.\rEstá sendo utilizado em outro(s) cadastro(s).\r\r"
                        "Verifique e tente novamente...")},
        {"data", QStringLiteral("'31/02/2018' is not a valid date"),
         QStringLiteral("Data inválida, favor redigitá-la.")},
        {"obrigatorio", QStringLiteral("Field 'NOME' must have a value"),
         QStringLiteral("O Campo 'NOME' deve ser preenchido!!")},
        {"travado", QStringLiteral("Record locked by another user. Table: RECTAB"),
         QStringLiteral(
             "Acesso ao registro foi negado.\r\rO mesmo esta em uso por outro usuário.\r\rVerifique, ou tente "
             "mais tarde.")},
        {"excluido", QStringLiteral("Record/Key deleted"),
         QStringLiteral("Este registro foi excluído por outro usuário!!")},
        {"valor requerido", QStringLiteral("Field value required. Table: T, Field: NOME"),
         QStringLiteral("O Campo NOME deve ser preenchido!!")},
        {"fechado", QStringLiteral("Cannot perform this operation on a closed dataset"),
         QStringLiteral("Um Arquivo utilizado por esta janela não está Aberto!!")},
        {"impressora", QStringLiteral("There is no default printer currently selected"),
         QStringLiteral("ATENÇÃO! Não existe impressora instala ou definida como padrão.")},
        {"arquivo", QStringLiteral("Table does not exist. File: CADX.DB"),
         QStringLiteral("O Arquivo não existe. -> CADX.DB")},
        {"edicao", QStringLiteral("Dataset not in edit or insert mode"),
         QStringLiteral("O Arquivo não está em modo edição ou inserção!!")},
        {"foco", QStringLiteral("Cannot focus a disabled or invisible window"),
         QStringLiteral("Não é possível focar uma janela invisível ou inexistente!!")},
        {"vazio", QStringLiteral("Cannot perform this operation on an empty dataset"),
         QStringLiteral("Operação inválida em uma tabela vazia!!")},
        {"circular", QStringLiteral("Circular datalinks are not allowed"),
         QStringLiteral("Ocorreu um Circular Datalink!!")},
        {"ponto flutuante", QStringLiteral("'1,2,3' is not a valid floating point value"),
         QStringLiteral("Número inválido favor redigitá-lo!")},
        {"entrada", QStringLiteral("Invalid input value.  Use escape key to abandon changes"),
         QStringLiteral("Conteúdo do campo informado Inválido!! Após [Ok], Pressione [Esc] para retornar o conteúdo "
                        "anterior")},
        {"faixa", QStringLiteral("150 is not a valid value for field 'PercPerda'. The allowed range is 0 to 100"),
         QStringLiteral(
             "O Valor Informado de: <150%> é Inválido!!  O Valor do Campo  <Percentual da Perda>  deve estar "
             "entre  <0>  e  <100%>")},
        {"faixa, campo com 'to'",
         QStringLiteral("7 is not a valid value for field 'PercDesconto'. The allowed range is 1 to 5"),
         QStringLiteral("O Valor Informado de: <7%> é Inválido!!  O Valor do Campo  <PercDesconto>  deve estar entre  "
                        "<1>  e  <5%>")},
        {"conexao", QStringLiteral("Unable to complete network request to host \"srv\"."),
         kFalha + QStringLiteral("Unable to complete network request to host \"srv\"."), kAtencao,
         TipoMensagem::Informacao, true},
        {"qualquer outro", QStringLiteral("Consulta sem conexão com o banco de dados."),
         QStringLiteral("Consulta sem conexão com o banco de dados.")},
        {"vazio nao mostra", QString(), QString()},
    };
    // Every row must give the same response by both routes.
    for (const Caso& k : casos) {
        // The text route, fed the raw message.
        conferir(TfrmAppException::regraAcessoDados(k.texto), k);
        // The same text wrapped in ErroDataset must be sent by classificar to the same rule.
        conferir(TfrmAppException::classificar(ErroDataset(k.texto)), k);
    }
}

// Errors of the database engine, then conversion, file, standard and abandoned-operation errors,
// which only classificar handles.
TEST(AppException, EngineAndOtherErrors)
{
    // The name is the text between "Table unknown - " and " - At line", so NAO_EXISTE appears in
    // the message.
    const QString tabela =
        QStringLiteral("Dynamic SQL Error - SQL error code = -204 - Table unknown - NAO_EXISTE - At line "
                       "1, column 15");
    // A qualified column keeps its qualifier: "A.XYZ" appears whole in the message.
    const QString coluna =
        QStringLiteral("Dynamic SQL Error - SQL error code = -206 - Column unknown - A.XYZ - At line 1, "
                       "column 8");
    // A network failure whose text runs on after the host part still counts as a connection
    // failure.
    const QString rede =
        QStringLiteral("Unable to complete network request to host \"127.0.0.1\". - Failed to establish "
                       "a connection.");
    // A key violation reported by the engine matches no special rule and falls through to kOutro.
    const QString pk =
        QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint \"PK_M\" on table \"M\" - Problematic "
                       "key value is (\"ID\" = 1)");
    // Besides the " - " separated form, the engine can put the name on its own line, and both
    // layouts must give the same message.
    const Caso casos[] = {
        {"tabela", tabela, QStringLiteral("A Tabela \"NAO_EXISTE") + kTabelaMsg, kEstrutura},
        {"tabela, linhas", QStringLiteral("Table unknown\nTABX\nAt line 1, column 15"),
         QStringLiteral("A Tabela \"TABX") + kTabelaMsg, kEstrutura},
        {"coluna", coluna, QStringLiteral("O Campo \"A.XYZ") + kColunaMsg, kEstrutura},
        {"coluna, linhas", QStringLiteral("Column unknown\nCODLO_TCE\nAt line 1, column 8"),
         QStringLiteral("O Campo \"CODLO_TCE") + kColunaMsg, kEstrutura},
        {"rede", rede, kFalha + rede, kAtencao, TipoMensagem::Informacao, true},
        {"conexao encerrada", QStringLiteral("connection shutdown"), kFalha + QStringLiteral("connection shutdown"),
         kAtencao, TipoMensagem::Informacao, true},
        {"outro", pk, kOutro + pk},
    };
    // Every row is run through the engine-text rule and through classificar.
    for (const Caso& k : casos) {
        conferir(TfrmAppException::regraOutrosErros(k.texto), k);
        // Every row gets the same second argument to ErroBanco, so the response here depends on
        // the text alone.
        conferir(TfrmAppException::classificar(ErroBanco(k.texto, QStringLiteral("-902"))), k);
    }

    // conversion errors
    const Caso conversao{
        "conversao",
        {},
        QStringLiteral("Data ou Número Inválido.\r Verifique se os dados digitados estão dentro da faixa "
                       "permitida! O seguinte Erro Ocorreu:'abc' não é um valor numérico válido")};
    // The conversion error is rebuilt into Portuguese from its kind and value: Numero with "abc"
    // gives "'abc' não é um valor numérico válido" after the fixed prefix.
    conferir(TfrmAppException::classificar(ErroConversao(ErroConversao::Tipo::Numero, QStringLiteral("abc"))),
             conversao);
    // files and anything else
    const Caso arquivo{"arquivo",
                       {},
                       kOutro + QStringLiteral("Não é possível criar o diretório: /x/"),
                       QStringLiteral("Atenção"),
                       TipoMensagem::Erro};
    // A file error gets the generic prefix but type Erro, unlike the Informacao used for engine
    // and standard errors.
    conferir(TfrmAppException::classificar(
                 ErroES(QStringLiteral("Não é possível criar o diretório: /x/"), QStringLiteral("/x/"))),
             arquivo);
    // the operating system's reason in Portuguese, the path kept
    const Caso negado{"negado",
                      {},
                      kOutro + QStringLiteral("Não foi possível criar o arquivo /saida/dotacao.rem: permissão negada"),
                      QStringLiteral("Atenção"),
                      TipoMensagem::Erro};
    // "Permission denied" at the end of the text becomes "permissão negada", and the path before
    // it is kept unchanged.
    conferir(TfrmAppException::classificar(
                 ErroES(QStringLiteral("Não foi possível criar o arquivo /saida/dotacao.rem: Permission denied"),
                        QStringLiteral("/saida/dotacao.rem"))),
             negado);
    const Caso cheio{"cheio",
                     {},
                     kOutro +
                         QStringLiteral("Não foi possível gravar o arquivo de log \"/p/LOG_ERROS.XML\": disco cheio"),
                     QStringLiteral("Atenção"),
                     TipoMensagem::Erro};
    // In the same way, "No space left on device" becomes "disco cheio", and the quoted log path
    // stays as it was.
    conferir(
        TfrmAppException::classificar(ErroES(
            QStringLiteral("Não foi possível gravar o arquivo de log \"/p/LOG_ERROS.XML\": No space left on device"),
            QStringLiteral("/p/LOG_ERROS.XML"))),
        cheio);
    const Caso padrao{"std", {}, kOutro + QStringLiteral("falhou")};
    // A standard exception shows its what() text after the generic prefix, with the default title
    // and type.
    conferir(TfrmAppException::classificar(std::runtime_error("falhou")), padrao);
    // an operation abandoned after the user was told: nothing more
    EXPECT_FALSE(TfrmAppException::classificar(ErroAbortado(QStringLiteral("x"))).mostrar);
}

// End-to-end test: one message per error, and a reconnection that follows the year currently
// written in the ini file.
TEST(AppException, ShowsOneMessageAndReconnectsTheYearlyDatabase)
{
    InstalacaoTeste inst;
    // The ini file names 2018, and databases exist for both 2018 and 2019, so a later change of
    // year has a target.
    inst.iniLocal(2018);
    inst.criarAnual({}, 2018);
    inst.criarAnual({}, 2019);
    TDM dm;
    // The yearly connection opens the database of the year that the ini file names.
    EXPECT_EQ(dm.Conexao.parametros().banco, inst.caminhoAnual(2018));

    // installed by the first look-up of the configuration folder (the connection set-up)
    ASSERT_NE(frmAppException, nullptr);
    // Registers the connection that a later connection error reconnects.
    frmAppException->setConexaoAnual(&dm.Conexao);

    // a real error from the engine reaches the handler through the event loop's entry
    try {
        // The real engine error for a missing table is thrown here.
        ClientDataSet(&dm.Conexao).open(QStringLiteral("SELECT * FROM NAO_EXISTE"));
    } catch (...) {
        // The entry point used by the event loop reports that it handled the exception.
        EXPECT_TRUE(tratarExcecaoNaoTratada(std::current_exception()));
    }
    // Exactly one warning, so the error is not shown twice along the way.
    ASSERT_EQ(inst.avisos.avisos.size(), 1);
    EXPECT_EQ(inst.avisos.avisos[0].texto, QStringLiteral("A Tabela \"NAO_EXISTE") + kTabelaMsg);
    EXPECT_EQ(inst.avisos.avisos[0].titulo, kEstrutura);

    // the reconnection runs the connection set-up again, which reads TAVO.INI again
    inst.iniLocal(2019);
    inst.avisos.limpar();
    // With the ini file now naming 2019, the network error shows one warning and reconnects.
    frmAppException->AppException(ErroBanco(QStringLiteral("Unable to complete network request to host \"srv\".")));
    ASSERT_EQ(inst.avisos.avisos.size(), 1);
    EXPECT_TRUE(inst.avisos.avisos[0].texto.startsWith(kFalha));
    EXPECT_TRUE(dm.Conexao.conectado());
    // The reconnection reads the ini file again, so it lands on the 2019 database rather than the
    // one first opened.
    EXPECT_EQ(dm.Conexao.parametros().banco, inst.caminhoAnual(2019));

    // a reconnection that fails again is left to the next operation; the program goes on
    inst.iniLocal(2031);
    inst.avisos.limpar();
    frmAppException->AppException(ErroBanco(QStringLiteral("connection shutdown")));
    // The failed reconnection adds no second warning.
    EXPECT_EQ(inst.avisos.avisos.size(), 1);
    EXPECT_FALSE(dm.Conexao.conectado());
    // The program is not ended; the connection simply stays closed until the next operation.
    EXPECT_EQ(inst.avisos.encerramentos, 0);
}

// Checks that the handler forgets the connection of a data module that has been destroyed.
TEST(AppException, ForgetsTheConnectionOfAConnectionModuleThatIsGone)
{
    InstalacaoTeste inst;
    inst.iniLocal(2018);
    inst.criarAnual({}, 2018);
    {
        // This TDM lives only inside this block, so its connection is destroyed at the closing
        // brace.
        TDM dm;
        ASSERT_NE(frmAppException, nullptr);
        frmAppException->setConexaoAnual(&dm.Conexao);
        EXPECT_EQ(frmAppException->conexaoAnual(), &dm.Conexao);
    }
    // Once the module is gone, the handler holds a null pointer instead of the old connection.
    EXPECT_EQ(frmAppException->conexaoAnual(), nullptr);
    // a lost connection now reconnects nothing, and the program goes on
    frmAppException->AppException(ErroBanco(QStringLiteral("Unable to complete network request to host \"srv\".")));
    // A connection error now shows its one warning without reconnecting anything or ending the
    // program.
    EXPECT_EQ(inst.avisos.avisos.size(), 1);
    EXPECT_EQ(inst.avisos.encerramentos, 0);
}
