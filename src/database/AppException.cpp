/*
 * Turns an unhandled error into one response. classificar looks at the exception's dynamic type,
 * then regraAcessoDados or regraOutrosErros test its text against phrases in a fixed order. The
 * first match decides the message, the title, the icon and whether to reconnect. AppException
 * applies that response: it shows it through avisos() and reopens the yearly connection when
 * asked. A single handler is made lazily and reached through frmAppException, which
 * tratarExcecaoNaoTratada uses to pass on what an event loop caught.
 */
#include "database/AppException.h"

#include "comum/Arquivos.h"
#include "comum/Excecoes.h"
#include "comum/Funcoes.h"
#include "database/Avisos.h"
#include "database/Conexao.h"
#include "database/Dataset.h"
#include "database/TrataErros.h"

#include <QRegularExpression>
#include <algorithm>
#include <memory>

TfrmAppException* frmAppException = nullptr;

// Later calls find the instance already made and do nothing; the handler is destroyed with the
// other statics when the program ends.
void verificaAppException()
{
    // Owned by the program: lives until it ends.
    static std::unique_ptr<TfrmAppException> unico;
    if (!unico) {
        unico = std::make_unique<TfrmAppException>();
        frmAppException = unico.get();
    }
}

bool tratarExcecaoNaoTratada(std::exception_ptr E)
{
    // A null exception_ptr is refused here because AppException rethrows it, and rethrowing a null
    // exception_ptr is undefined.
    if (!frmAppException || !E)
        return false;
    frmAppException->AppException(E);
    return true;
}

namespace {

const QString kAtencao = QStringLiteral("Atenção");
const QString kEstrutura = QStringLiteral("ERRO DE ESTRUTURA");
const QString kFalhaConexao = QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!");

// Every response built here has mostrar set; only the default RespostaExcecao (an aborted
// operation, an empty text) shows nothing.
RespostaExcecao resposta(const QString& texto, const QString& titulo = kAtencao,
                         TipoMensagem tipo = TipoMensagem::Informacao)
{
    RespostaExcecao r;
    r.mostrar = true;
    r.texto = texto;
    r.titulo = titulo;
    r.tipo = tipo;
    return r;
}

// Copy(s, indice, quantidade) with 1-based positions, as the texts are cut.
QString copiar(const QString& s, int indice, int quantidade)
{
    // Example: copiar("abcdef", 2, 3) is "bcd". A start below 1 is moved to 1 without shortening
    // the count, and mid simply stops at the end of the text.
    if (quantidade <= 0)
        return {};
    if (indice < 1)
        indice = 1;
    return s.mid(indice - 1, quantidade);
}

// 1-based position of `frase` in `s` (0 when absent), from `de` (1-based).
int pos(const QString& frase, const QString& s, int de = 1)
{
    // Example: pos("lo", "hello") is 4; an absent phrase gives -1 + 1 = 0, which callers then use
    // in position arithmetic.
    return int(s.indexOf(frase, std::max(de, 1) - 1)) + 1;
}

// The item of an engine text that follows the item at [inicio, inicio+tamanho): the items are
// separated by line feeds (the data-access layer's wording) or by " - " (how our client joins
// the engine's lines).
QString itemSeguinte(const QString& texto, int inicio, int tamanho)
{
    // inicio is 0-based, as indexOf returns it, and tamanho is the matched phrase's length. "\r\n"
    // is tested before "\n", and " - " before " ", so that a whole separator is skipped.
    int i = inicio + tamanho;
    if (texto.mid(i, 2) == QLatin1String("\r\n"))
        i += 2;
    else if (texto.mid(i, 1) == QLatin1String("\n"))
        i += 1;
    else if (texto.mid(i, 3) == QLatin1String(" - "))
        i += 3;
    else if (texto.mid(i, 1) == QLatin1String(" "))
        i += 1;
    int fim = texto.size();
    for (const QString& sep : {QStringLiteral("\n"), QStringLiteral("\r"), QStringLiteral(" - ")}) {
        const int f = texto.indexOf(sep, i);
        if (f >= 0 && f < fim)
            fim = f;
    }
    return texto.mid(i, fim - i);
}

// The field name and table name of the platform's field errors: "[dataset]: Field 'NAME' ...".
void campoETabela(const QString& texto, QString& campo, QString& tabela)
{
    // Example: "CLIENTES: Field 'NOME' not found" gives pf 10 and quotes at 16 and 21, so campo is
    // "NOME"; the ": " at 8 makes tabela "CLIENTES".
    const int pf = texto.indexOf(QLatin1String("Field"));
    campo.clear();
    tabela.clear();
    const int q1 = texto.indexOf(QLatin1Char('\''), std::max(pf, 0));
    // Without "Field", the first quote of the whole text is used; a missing closing quote takes
    // the rest of the text as the name.
    if (q1 >= 0) {
        const int q2 = texto.indexOf(QLatin1Char('\''), q1 + 1);
        campo = q2 < 0 ? texto.mid(q1 + 1) : texto.mid(q1 + 1, q2 - q1 - 1);
    }
    // A pf of 0 or -1 leaves nothing before "Field", so tabela stays empty.
    if (pf > 0) {
        const int dp = texto.lastIndexOf(QLatin1String(": "), pf);
        if (dp >= 0)
            tabela = texto.left(dp);
    }
}

QString mensagemCampoNaoEncontrado(const QString& campo, const QString& tabela)
{
    // Lines are broken with "\r", which AvisosStderr turns into line feeds; an empty tabela leaves
    // "na tabela !! ".
    return QStringLiteral("O Campo \"") + campo + QStringLiteral("\" não foi encontrado na tabela ") + tabela +
           QStringLiteral("!! ") + QStringLiteral("\r") + QStringLiteral("Atualize a estrutura dos arquivos!!!") +
           QStringLiteral("\r") +
           QStringLiteral("Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!") +
           QStringLiteral("\r\r") +
           QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-\"TABDEF\" "
                          "pelo \"ATUALIZADOR AUTOMÁTICO\" ou pela internet no site.");
}

// The engine's texts of a connection that is gone: besides the network failure the rule names,
// our client reports a dropped or shut-down connection with these phrases.
bool conexaoPerdida(const QString& U)
{
    // U must already be upper-cased; each phrase may appear anywhere in it.
    return U.contains(QLatin1String("UNABLE TO COMPLETE")) || U.contains(QLatin1String("CONNECTION SHUTDOWN")) ||
           U.contains(QLatin1String("CONNECTION LOST TO DATABASE")) ||
           U.contains(QLatin1String("ERROR READING DATA FROM THE CONNECTION")) ||
           U.contains(QLatin1String("ERROR WRITING DATA TO THE CONNECTION"));
}

QString textoDe(const std::exception& E)
{
    // ErroBanco is tried before ErroZomir, so an error of both kinds yields the database text;
    // anything else gives what() read as UTF-8.
    if (const auto* b = dynamic_cast<const ErroBanco*>(&E))
        return b->textoBanco();
    if (const auto* z = dynamic_cast<const ErroZomir*>(&E))
        return z->mensagem();
    return QString::fromUtf8(E.what());
}

}   // namespace

RespostaExcecao TfrmAppException::regraAcessoDados(const QString& texto)
{
    // contem and igual test the text as given, case and all, while U serves the checks that ignore
    // case.
    const QString U = maiusculasErro(texto);
    auto contem = [&](const char* f) { return texto.contains(QLatin1String(f)); };
    auto igual = [&](const char* f) { return texto == QLatin1String(f); };

    // The rules run in order and the first match returns, so moving a rule can change which
    // message a text gets.
    if (contem("Field") && U.contains(QLatin1String("NOT FOUND"))) {
        QString campo, tabela;
        campoETabela(texto, campo, tabela);
        return resposta(mensagemCampoNaoEncontrado(campo, tabela), kEstrutura);
    }
    // Our dataset layer's wording of the same error: "Campo 'NOME' não encontrado."
    static const QRegularExpression campoNosso(QStringLiteral("^Campo '([^']*)' não encontrado\\.?$"));
    // The whole text must be this sentence; it names no table, so the message names none.
    if (const auto m = campoNosso.match(texto); m.hasMatch())
        return resposta(mensagemCampoNaoEncontrado(m.captured(1), {}), kEstrutura);
    if (contem("Field") && U.contains(QLatin1String("IS NOT OF THE EXPECTED TYPE"))) {
        QString campo, tabela;
        campoETabela(texto, campo, tabela);
        return resposta(QStringLiteral("O Tipo do Campo \"") + campo + QStringLiteral("\" foi modificado !!  ") +
                            QStringLiteral("\r") + QStringLiteral("Atualize a estrutura dos arquivos!!!") +
                            QStringLiteral("\r") +
                            QStringLiteral("Entre no \"Módulo Principal\"- Menu \"Utilitarios\"-\"Correção da Base de "
                                           "Dados\" - \"Correção da Estrutura\"!!!") +
                            QStringLiteral("\r\r") +
                            QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição das "
                                           "tabelas\" pela internet no site."),
                        kEstrutura);
    }
    // Only the exact text gets this short warning; a longer text holding "Key violation" reaches
    // the later rule, which appends the text.
    if (igual("Key violation"))
        return resposta(QStringLiteral("Não foi possível inserir este Registro. Violação de Chave!!"), kAtencao,
                        TipoMensagem::Advertencia);
    if (igual("Master has detail records. Cannot delete or modify."))
        return resposta(QStringLiteral("Não é possivel deletar este registro.\rEstá sendo utilizado em outro(s) "
                                       "cadastro(s).\r\rVerifique e tente novamente..."));
    if (contem("a valid date"))
        return resposta(QStringLiteral("Data inválida, favor redigitá-la."));
    if (contem("must have a value")) {
        // Example: for "Field 'NOME' must have a value", p is 14, so the 6 characters from
        // position 7 give "'NOME'", quotes kept.
        const int p = pos(QStringLiteral("must have a value"), texto);
        return resposta(QStringLiteral("O Campo ") + copiar(texto, 7, p - 8) +
                        QStringLiteral(" deve ser preenchido!!"));
    }
    if (contem("Record locked by another user"))
        return resposta(QStringLiteral("Acesso ao registro foi negado.\r\rO mesmo esta em uso por outro usuário.\r\r"
                                       "Verifique, ou tente mais tarde."));
    if (igual("Record/Key deleted"))
        return resposta(QStringLiteral("Este registro foi excluído por outro usuário!!"));
    if (contem("Field value required")) {
        // Example: in "Field value required. Field: NOME", "Field:" is at 23, so reading starts at
        // 30, just past "Field: ", and takes up to p + 27 characters. Without "Field:", p is 0 and
        // reading starts at position 7.
        const int p = pos(QStringLiteral("Field:"), texto);
        return resposta(QStringLiteral("O Campo ") + copiar(texto, p + 7, p + 27) +
                        QStringLiteral(" deve ser preenchido!!"));
    }
    if (igual("Cannot perform this operation on a closed dataset"))
        return resposta(QStringLiteral("Um Arquivo utilizado por esta janela não está Aberto!!"));
    if (contem("There is no default printer currently selected"))
        return resposta(QStringLiteral("ATENÇÃO! Não existe impressora instala ou definida como padrão."));
    if (contem("Table does not exist")) {
        // The path follows "File: "; without that phrase p is 0 and the text is taken from its
        // sixth character.
        const int p = pos(QStringLiteral("File:"), texto);
        return resposta(QStringLiteral("O Arquivo não existe. -> ") + copiar(texto, p + 6, int(texto.size())));
    }
    if (contem("Dataset not in edit or insert mode"))
        return resposta(QStringLiteral("O Arquivo não está em modo edição ou inserção!!"));
    if (contem("Cannot focus a disable"))
        return resposta(QStringLiteral("Não é possível focar uma janela invisível ou inexistente!!"));
    if (contem("empty dataset"))
        return resposta(QStringLiteral("Operação inválida em uma tabela vazia!!"));
    if (contem("Circular datalinks are not"))
        return resposta(QStringLiteral("Ocorreu um Circular Datalink!!"));
    if (contem("is not a valid floating point"))
        return resposta(QStringLiteral("Número inválido favor redigitá-lo!"));
    if (contem("Key violation"))
        return resposta(QStringLiteral("Violação de chave primária! Código já existe! Verifique! \r") + texto);
    if (contem("Invalid input value."))
        return resposta(
            QStringLiteral("Conteúdo do campo informado Inválido!! Após [Ok], Pressione [Esc] para retornar "
                           "o conteúdo anterior"));
    if (contem("is not a valid value for field")) {
        // value " is not a valid value for field '" field "'. The allowed range is " low " to " high
        const int p = pos(QStringLiteral("is not a valid value for field"), texto);
        const int q = pos(QStringLiteral("The allowed range is"), texto);
        // Trace: "150 is not a valid value for field 'PercConsumo'. The allowed range is 0 to 100"
        // gives p 5 and q 51. So valor is "150", and campo is the 11 characters from position 37,
        // "PercConsumo". The limits then come out as "0" and "100".
        const QString valor = copiar(texto, 1, p - 1).trimmed();
        QString campo = copiar(texto, p + 32, q - p - 35).trimmed();
        // The "to" between the limits is looked for after the phrase (a field name may hold "to").
        const int inicioFaixa = q + 20;
        // When "to" is absent, t is 0: the count for minimo is negative and maximo is left null,
        // so both limits are empty.
        const int t = pos(QStringLiteral("to"), texto, inicioFaixa);
        const QString minimo = copiar(texto, inicioFaixa, t - inicioFaixa).trimmed();
        const QString maximo = t > 0 ? copiar(texto, t + 2, int(texto.size())).trimmed() : QString();
        // Only these two names are replaced by readable ones; any other field is shown as found.
        if (campo == QLatin1String("PercConsumo"))
            campo = QStringLiteral("Percentual de Consumo");
        else if (campo == QLatin1String("PercPerda"))
            campo = QStringLiteral("Percentual da Perda");
        return resposta(QStringLiteral("O Valor Informado de: <") + valor +
                        QStringLiteral("%> é Inválido!!  O Valor do "
                                       "Campo  <") +
                        campo + QStringLiteral(">  deve estar entre  <") + minimo + QStringLiteral(">  e  <") + maximo +
                        QStringLiteral("%>"));
    }
    // Only this phrase asks for a reconnection here; the other lost-connection phrases are
    // recognized by regraOutrosErros.
    if (U.contains(QLatin1String("UNABLE TO COMPLETE"))) {
        RespostaExcecao r = resposta(kFalhaConexao + texto);
        r.reconectar = true;
        return r;
    }
    // An unmatched text is shown as it is; an empty text returns the default response, so nothing
    // is shown.
    if (!texto.isEmpty())
        return resposta(texto);
    return {};
}

RespostaExcecao TfrmAppException::regraOutrosErros(const QString& texto)
{
    const QString U = maiusculasErro(texto);
    // 13 and 14 below are the lengths of the matched phrases, so itemSeguinte starts right after
    // them.
    if (const int p = U.indexOf(QLatin1String("TABLE UNKNOWN")); p >= 0) {
        const QString nome = itemSeguinte(texto, p, 13);
        return resposta(
            QStringLiteral("A Tabela \"") + nome + QStringLiteral("\" não foi encontrada no banco de dados !! ") +
                QStringLiteral("\r") + QStringLiteral("Atualize a estrutura dos arquivos!!!") + QStringLiteral("\r") +
                QStringLiteral("Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base "
                               "de Dados\" !!!") +
                QStringLiteral("\r\r") +
                QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição das "
                               "tabelas\"-\"TABDEF\" pelo atualizador automático ou pela internet no site. "),
            kEstrutura);
    }
    if (const int p = U.indexOf(QLatin1String("COLUMN UNKNOWN")); p >= 0) {
        // left(19999) caps how much of the name goes into the message.
        const QString nome = itemSeguinte(texto, p, 14).left(19999);
        return resposta(QStringLiteral("O Campo \"") + nome + QStringLiteral("\" não foi encontrado na tabela !! ") +
                            QStringLiteral("\r") + QStringLiteral("Atualize a estrutura dos arquivos!!!") +
                            QStringLiteral("\r") +
                            QStringLiteral("Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base "
                                           "de Dados\" !!!") +
                            QStringLiteral("\r\r") +
                            QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição das "
                                           "tabelas\"-\"TABDEF\" através do módulo \"atualizador automático via "
                                           "internet\" ou pelo site."),
                        kEstrutura);
    }
    if (conexaoPerdida(U)) {
        RespostaExcecao r = resposta(kFalhaConexao + texto);
        r.reconectar = true;
        return r;
    }
    // A server that refuses the configured user or password answers in English only.
    if (U.contains(QLatin1String("YOUR USER NAME AND PASSWORD ARE NOT DEFINED"))) {
        return resposta(QStringLiteral("O servidor de banco de dados recusou o usuário ou a senha configurados.\r"
                                       "Peça ao responsável pelo sistema para conferir o usuário e a senha do banco "
                                       "de dados (ZOMIR_USUARIO_BANCO e ZOMIR_SENHA_BANCO).\r\rErro:") +
                        texto);
    }
    // The fallback shows a message for every text, even an empty one.
    return resposta(QStringLiteral("O seguinte erro ocorreu...\rErro:") + texto);
}

RespostaExcecao TfrmAppException::classificar(const std::exception& E)
{
    // An aborted operation ends without any message.
    if (dynamic_cast<const ErroAbortado*>(&E))
        return {};
    // A dataset error is judged by its database text, not by what().
    if (const auto* d = dynamic_cast<const ErroDataset*>(&E))
        return regraAcessoDados(d->textoBanco());
    // a file or folder the operating system refused: its reason in Portuguese, with the path,
    // under the error icon
    if (const auto* es = dynamic_cast<const ErroES*>(&E))
        return resposta(QStringLiteral("O seguinte erro ocorreu...\rErro:") + erroSistemaPt(es->mensagem()), kAtencao,
                        TipoMensagem::Erro);
    if (const auto* c = dynamic_cast<const ErroConversao*>(&E))
        return resposta(
            QStringLiteral("Data ou Número Inválido.\r Verifique se os dados digitados estão dentro da faixa "
                           "permitida! O seguinte Erro Ocorreu:") +
            c->mensagem());
    // Everything else, database driver errors included, is matched by its text.
    return regraOutrosErros(textoDe(E));
}

void TfrmAppException::AppException(const std::exception& E)
{
    const RespostaExcecao r = classificar(E);
    // The message comes before any reconnection; if the sink throws, the reconnection is not
    // attempted.
    if (r.mostrar)
        avisos().mensagem(r.texto, r.tipo, r.titulo);
    // Reconnection needs a connection given through setConexaoAnual; without one, a lost
    // connection is only reported.
    if (r.reconectar && m_conexaoAnual) {
        // A reconnection that fails again is reported by the next operation that needs it.
        try {
            // Any exception from fechar or abrir is swallowed below, so a failed reconnection does
            // not escape the handler.
            m_conexaoAnual->fechar();
            m_conexaoAnual->abrir();
        } catch (...) {
        }
    }
}

void TfrmAppException::AppException(std::exception_ptr E)
{
    try {
        // Rethrowing recovers the dynamic type so the std::exception overload can classify it; E
        // must not be null.
        std::rethrow_exception(E);
    } catch (const std::exception& e) {
        AppException(e);
    } catch (...) {
        // An exception not derived from std::exception carries no text, so only the heading of the
        // generic message is shown.
        avisos().mensagem(QStringLiteral("O seguinte erro ocorreu...\rErro:"), TipoMensagem::Informacao, kAtencao);
    }
}
