/*
 * Turns the text of a database error into messages for the user by testing an upper-cased copy
 * against constraint names and phrases, one rule after another in a fixed order. More than one
 * rule can match, and each rule that matches shows its own message through avisos() after pending
 * events are processed. Two of the rules look into the yearly database over a short-lived
 * connection of their own: the CONTAS settings and the block flags in CADCLI. Result records
 * whether some rule showed a message; when none did, or a lookup failed, a generic message with
 * the raw text ends the call.
 */
#include "database/TrataErros.h"

#include "comum/Funcoes.h"
#include "database/Avisos.h"
#include "database/Conexao.h"
#include "database/Dataset.h"

#include <algorithm>
#include <memory>

QString maiusculasErro(const QString& texto)
{
    // Only a to z change, so the rules below that test accented phrases spell the accented letters
    // in lower case, the way they stay in the matched text.
    return UpperAscii(texto);
}

QString RETORNA(const QString& Msg, int I)
{
    const int inicio = std::max(I, 1) - 1;
    const int aspas = Msg.indexOf(QLatin1Char('"'), inicio);
    return QStringLiteral("\n") + (aspas < 0 ? Msg.mid(inicio) : Msg.mid(inicio, aspas - inicio + 1));
}

namespace {

// The second connection of the checks: the yearly database as TAVO.INI names it now, with the
// parameters of the test connection. Lives for one check.
std::unique_ptr<Conexao> abrirConexaoVerificacao()
{
    const QString Ano = lerTavoIni(QStringLiteral("TAVO"), QStringLiteral("Ano"));
    auto cnxBloq = std::make_unique<Conexao>(QStringLiteral("cnxBloq"));
    cnxBloq->configurar(
        parametrosBanco(CaminhoDB(QStringLiteral("B")) + QStringLiteral("TAVO") + Ano + QStringLiteral(".FDB"), false));
    cnxBloq->abrir();
    return cnxBloq;
}

void mostrar(const QString& texto, TipoMensagem tipo, const QString& titulo)
{
    processarEventosPendentes();
    avisos().mensagem(texto, tipo, titulo);
}

QString valorConfigTavo(Conexao& c, const QString& condicao)
{
    // The query names only A.VALOR, and the value read is trimmed, so a setting stored with
    // padding still compares equal to N below.
    ClientDataSet qrAux(&c);
    qrAux.open(QStringLiteral("SELECT A.VALOR FROM CONFIG_TAVO A WHERE ") + condicao);
    return qrAux.texto(QStringLiteral("VALOR")).trimmed();
}

}   // namespace

bool Tratar_Erro(const QString& Msg)
{
    // Every rule tests U; only the annulled-value and foreign-key rules cut an excerpt from the
    // original Msg, at the position found in U.
    const QString U = maiusculasErro(Msg);
    const QString atencao = QStringLiteral("Atenção");
    const QString erro = QStringLiteral("Erro");
    // Stays false until a rule shows its message, and rule 9 uses it to decide whether the generic
    // message is needed.
    bool Result = false;

    // 1. duplicate detail of a payment discount
    if (U.contains(QLatin1String("UNQ1_DESCON_DETALHE")) && U.contains(QLatin1String("_RECEIT_DESCON_DETALHE")) &&
        U.contains(QLatin1String("_DESCSUB")) && U.contains(QLatin1String("_SUBORD"))) {
        try {
            // Any exception from opening the connection or from either query lands in the catch
            // below, leaving Result false so that the generic message shows Msg instead.
            auto cnx = abrirConexaoVerificacao();
            const QString receitaDetalhe =
                valorConfigTavo(*cnx, QStringLiteral("A.modulo = 'CONTAS' AND A.parametro = 'RECEITA_DETALHE'"));
            const QString ctaPagDesco =
                valorConfigTavo(*cnx, QStringLiteral("A.modulo = 'CONTAS' AND A.parametro = 'CTA_PAG_DESCO'"));
            // Either setting equal to N is enough for this message; any other value, an empty one
            // included, shows nothing here.
            if (receitaDetalhe == QLatin1String("N") || ctaPagDesco == QLatin1String("N")) {
                mostrar(
                    QStringLiteral("Violação de Chave Única de Detalhamento ao inserir descontos de pagamento!\r\r"
                                   "Conforme parametrizado, o sistema está controlando o saldo financeiro do desconto "
                                   "pelo Detalhamento da Ficha de Receita. \r\r"
                                   "Verifique se existe Detalhamento da Conta Corrente igual o Detalhamento da Ficha "
                                   "de Receita. \r\r"
                                   "OBS: Esta verificação ocorre independente do Detalhamento da Conta Corrente "
                                   "possuir data de encerramento. \r\r"
                                   "Descrição do problema: \r") +
                        Msg,
                    TipoMensagem::Advertencia, atencao);
                Result = true;
            }
            // The connection is closed only when both lookups succeed; on an exception the
            // unique_ptr still destroys it as the try block is left.
            cnx->fechar();
        } catch (...) {
            Result = false;
        }
    }

    // 2. deadlock: the program ends
    if (U.contains(QLatin1String("DEADLOCK"))) {
        mostrar(QStringLiteral("Ocorreram Problemas e o sistema será finalizado!\r\r"
                               "Tente novamente! Se persistir o problema entre em contato com seu representante ou "
                               "suporte técnico, informando o problema abaixo.\r\r"
                               "Descrição do problema: \r") +
                    Msg,
                TipoMensagem::Advertencia, atencao);
        Result = true;
        // The program is asked to end only after the message is shown; Result is already true, so
        // the generic message is not added.
        avisos().encerrarPrograma();
    }

    // 3. a check that keeps a value from going below what was already annulled
    if (const int p = U.indexOf(QLatin1String("VALOR_MENOR_ANULADO")); p >= 0) {
        // p is 0-based and RETORNA is 1-based, hence p + 1; the excerpt runs from the constraint
        // name up to the next double quote.
        const QString M = RETORNA(Msg, p + 1);
        mostrar(
            QStringLiteral("Atenção!!! \r\rErro de checagem! Com essa alteração o valor poderá ficar negativo devido "
                           "já existir uma anulação! \rA Operação será cancelada.\r\r Checagem:") +
                M,
            TipoMensagem::Erro, erro);
        Result = true;
    }

    // 4. foreign key
    if (const int p = U.indexOf(QLatin1String("FK_")); p >= 0) {
        // Any text containing FK_ matches, so one error can match this rule and others and show
        // several messages in a row.
        const QString M = RETORNA(Msg, p + 1);
        mostrar(
            QStringLiteral("Atenção!!! \r\rExistem Registros que dependem do Registro que você está tentando alterar "
                           "ou excluir...\rA Operação será cancelada.\r\r Erro de chave estrangeira:") +
                M,
            TipoMensagem::Erro, erro);
        Result = true;
    }

    // 5. primary key or unique index
    if (U.contains(QLatin1String("UNIQUE INDEX")) || U.contains(QLatin1String("PK_"))) {
        // This message appends U, the upper-cased text, rather than Msg.
        mostrar(QStringLiteral("Atenção!!! \r\rViolação de Chave Primária! Registro já Existe...\r\r"
                               "A Operação será cancelada.\r") +
                    U,
                TipoMensagem::Erro, erro);
        Result = true;
    }

    // 6. required field: the data layer's phrase, and the engine's own wording of a NOT NULL
    //    column left empty ('validation error for column "T"."C", value "*** null ***"').
    if (U.contains(QLatin1String("MUST HAVE A VALUE")) ||
        (U.contains(QLatin1String("VALIDATION ERROR FOR COLUMN")) && U.contains(QLatin1String("*** NULL ***")))) {
        // Only the fixed text is shown here, with no part of the error.
        mostrar(QStringLiteral("Atenção!!! \r\rCampo de Preenchimento Obrigatório!!!\r\rFavor Informar um Valor"),
                TipoMensagem::Erro, erro);
        Result = true;
    }

    // 7. unknown column
    if (U.contains(QLatin1String("COLUMN UNKNOWN"))) {
        // Like the key rule above, this appends the upper-cased text U.
        mostrar(QStringLiteral("Atenção!!! \r\rCampo não encontrado na Tabela do Banco de Dados...\r"
                               "Efetuar Atualização do TABDEF...\r\r"
                               "Pode ser Necessário Atualizar o Banco do Exercicio Anterior\r\r"
                               "Erro Campo Não Encontrado:") +
                    U,
                TipoMensagem::Erro, erro);
        Result = true;
    }

    // 8. database blocked for maintenance
    if (U.contains(QStringLiteral("OPERAçãO NãO PERMITIDA, BANCO DE DADOS BLOQUEADO!")) ||
        U.contains(QStringLiteral("FALHA CATASTRóFICA"))) {
        // Reads the row the dataset opens on: only BLOQBANCO equal to S shows the blocking user
        // and their message, and any other value shows the raw Msg as an error.
        try {
            auto cnx = abrirConexaoVerificacao();
            ClientDataSet qrAuxBloq(cnx.get());
            qrAuxBloq.open(QStringLiteral("SELECT BLOQBANCO, BLOQNOME, BLOQMSG FROM CADCLI"));
            if (qrAuxBloq.texto(QStringLiteral("BLOQBANCO")) != QLatin1String("S")) {
                mostrar(Msg, TipoMensagem::Erro, erro);
            } else {
                mostrar(
                    QStringLiteral("Atenção!!! \r\rOperação não permitida, banco de dados bloqueado para manutenção!"
                                   "\r\rA Operação será cancelada.\r\rUsuário responsável pelo bloqueio: ") +
                        qrAuxBloq.texto(QStringLiteral("BLOQNOME")) + QStringLiteral("\r") +
                        QStringLiteral("Mensagem do usuário: ") + qrAuxBloq.texto(QStringLiteral("BLOQMSG")) +
                        QStringLiteral("\r\r") + QStringLiteral("Erro:") + Msg,
                    TipoMensagem::Erro, erro);
            }
            qrAuxBloq.close();
            cnx->fechar();
            // Result becomes true on either branch, since each branch showed a message.
            Result = true;
        } catch (...) {
            // This clears Result even when an earlier rule had already set it, so the generic
            // message then follows the messages of those rules.
            Result = false;
        }
    }

    // 9. nothing recognised (or a check failed)
    if (!Result) {
        // Reached when no rule matched, when rule 1 found neither setting at N, or when a lookup
        // threw.
        mostrar(QStringLiteral("Ocorreram Problemas...\r") + Msg, TipoMensagem::Erro, erro);
        Result = true;
    }
    return Result;
}
