/*
 * Drives one generation run without a window. It builds the `TdmGerar` environment around a
 * `TelaTerminal`, resolves the requested entity, groups and kinds against the installation, runs
 * `dm.gerar`, then prints the files, the error log and the summary. Problems found before the run
 * return `SaidaRecusada`. An `ErroZomir` during the run is reported with what was produced so far
 * and gives `SaidaFalhou`; a cancelled run gives 130 or 143, depending on the signal. Two local
 * guards restore the cancel setting and fill `ResultadoGeracao` on every return. A finished run is
 * followed by a folder check that never changes the exit status.
 */
#include "cli/Gerar.h"

#include "filekinds/VerificacaoPasta.h"

#include "cli/TelaTerminal.h"
#include "comum/Arquivos.h"
#include "comum/Excecoes.h"
#include "comum/Funcoes.h"
#include "database/AppException.h"
#include "database/Conexao.h"
#include "database/Entidades.h"
#include "filekinds/Geradores.h"
#include "generation/CicloArquivo.h"
#include "generation/DmGerar.h"
#include "generation/OutraGeracao.h"
#include "generation/TabelaExecucao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>

const QStringList& nomesGrupos()
{
    // Built on the first call from `gruposExecucao`, in its order; later calls return the same
    // list.
    static const QStringList g = [] {
        QStringList r;
        for (const DefinicaoGrupo& d : gruposExecucao())
            r << nomeGrupo(d.grupo);
        return r;
    }();
    return g;
}

namespace {

QString textoTipo(TipoMensagem t)
{
    switch (t) {
    case TipoMensagem::Erro: return QStringLiteral("ERRO");
    case TipoMensagem::Advertencia: return QStringLiteral("ATENÇÃO");
    case TipoMensagem::Confirmacao: return QStringLiteral("CONFIRMAÇÃO");
    // Any other message type is shown as information.
    default: return QStringLiteral("INFORMAÇÃO");
    }
}

QString descricaoEstado(EstadoArquivo estado)
{
    switch (estado) {
    case EstadoArquivo::ComErros: return QStringLiteral("Criado com Erros");
    case EstadoArquivo::Gerado: return QStringLiteral("Gerado com Sucesso");
    case EstadoArquivo::SemRegistros: return QStringLiteral("Sem Registros");
    case EstadoArquivo::Preenchendo: return QStringLiteral("Sendo Preenchido");
    case EstadoArquivo::ComAdvertencia: return QStringLiteral("Com Advertências");
    }
    // Reached only for a value outside the listed enumerators; the list then shows an empty
    // status.
    return {};
}

void gravarSQL(const QString& caminho, const QStringList& linhas)
{
    // A refusal is thrown as `ErroES` before anything is written. The lines are joined by '\n' and
    // a final newline is added, so an empty list writes a single newline.
    if (auto recusa = gravacaoRecusada(caminho, TipoArquivo::LogSQL))
        throw ErroES(*recusa, caminho);
    QString motivo;
    if (!gravarArquivoCompleto(caminho, TipoArquivo::LogSQL, linhas.join(QStringLiteral("\n")).toUtf8() + '\n',
                               &motivo))
        throw ErroES(QStringLiteral("Não foi possível gravar o arquivo de SQL %1: %2").arg(caminho, motivo), caminho);
}

}   // namespace

int executarGeracao(const PedidoGeracao& p, Conexao& anual, Conexao* pcasp, QTextStream& out, QTextStream& err,
                    std::shared_ptr<IPCASP> regras, ResultadoGeracao* resultado)
{
    TelaTerminal tela(p.progresso);
    TdmGerar::Ambiente amb;
    amb.tabela = tabelaExecucao();
    amb.geradores = geradores();
    amb.conexao = &anual;
    amb.conexaoPCASP = pcasp;
    amb.pcasp = std::move(regras);
    amb.pastaTabDef = p.pastaTabDef;
    amb.pastaLog = p.pastaLog;
    amb.nomeArquivoLog = p.nomeLog;
    // `dm` reports to `tela` and `tela` is linked back to `dm`; both must live until the
    // `Contagem` guard below has run.
    TdmGerar dm(tela, amb);
    tela.ligar(&dm);
    // from here a signal cancels the run instead of ending the program (and goes on doing so
    // after it when a caller running several made it so)
    TelaTerminal::instalarInterrupcao();
    // The earlier setting is kept so a caller running several generations gets its own setting
    // back when this one returns.
    const bool cancelavelAntes = TelaTerminal::cancelavel();
    TelaTerminal::definirCancelavel(true);
    struct FimCancelavel {
        bool antes;
        ~FimCancelavel() { TelaTerminal::definirCancelavel(antes); }
    } fimCancelavel{cancelavelAntes};
    // the counts, however the run ends
    struct Contagem {
        ResultadoGeracao* r;
        const QString& pasta;
        const TelaTerminal& tela;
        const TdmGerar& dm;
        // Declared after `tela` and `dm`, so it is destroyed before them and can still read them,
        // on every return. The counts are reset and then rebuilt from the file list and the run's
        // error count.
        ~Contagem()
        {
            if (!r)
                return;
            *r = {};
            for (const auto& l : tela.arquivos) {
                // a file cut short by Cancel or an error was removed
                if (l.linhas.isEmpty() || !QFileInfo::exists(QDir(pasta).filePath(l.arquivo)))
                    continue;
                ++r->arquivos;
                r->linhas += l.linhas.toLongLong();
            }
            r->erros = dm.errosDaExecucao();
        }
    } contagem{resultado, p.pasta, tela, dm};

    // one output line per file, as the window's list shows it
    auto listarArquivos = [&] {
        for (const auto& l : tela.arquivos) {
            // Name left-aligned in 36 columns, lines right-aligned in 7, size in 8; a non-empty
            // `situacao` replaces the status text.
            out << QStringLiteral("%1 %2 linhas %3 %4")
                       .arg(l.arquivo, -36)
                       .arg(l.linhas, 7)
                       .arg(l.tamanho, 8)
                       .arg(l.situacao.isEmpty() ? descricaoEstado(l.estado) : l.situacao)
                << Qt::endl;
        }
    };

    QString exercicio;
    QStringList entidades;
    try {
        exercicio = lerExercicio(anual);
        entidades = lerEntidades(anual);
    } catch (const ErroZomir& e) {
        err << "Não foi possível ler a instalação no banco de dados:\n"
            << textoTerminal(TfrmAppException::classificar(e).texto) << Qt::endl;
        return SaidaRecusada;
    }
    // `toInt` gives 0 for empty or non-numeric text, so a missing exercise fails this test too.
    if (exercicio.toInt() < 1900) {
        err << "O registro da instalação (tabela CADCLI) está vazio ou sem o exercício (MEXER): "
               "não é possível saber o ano dos arquivos. Verifique a instalação do TAVO."
            << Qt::endl;
        return SaidaRecusada;
    }

    // the entity by its code, whatever its length
    int indice = -1;
    // Codes are compared as numbers, so a requested "001" matches code "1"; entries without a code
    // are skipped.
    for (int i = 0; i < entidades.size(); ++i) {
        const QString codigo = codigoEntidade(entidades.at(i));
        if (!codigo.isEmpty() && codigo.toLongLong() == p.entidade.toLongLong()) {
            indice = i;
            break;
        }
    }
    if (indice < 0) {
        // Before listing every entity, a second pass checks whether the number before " - "
        // matches an entity that has no valid code, and then explains that case instead.
        for (const QString& e : entidades)
            if (e.section(QStringLiteral(" - "), 0, 0).trimmed().toLongLong() == p.entidade.toLongLong() &&
                codigoEntidade(e).isEmpty()) {
                err << textoTerminal(entidadeSemCodigo(e)) << Qt::endl;
                return SaidaRecusada;
            }
        err << "Entidade " << p.entidade << " não encontrada. Entidades cadastradas:" << Qt::endl;
        for (const QString& e : entidades)
            err << "  " << e << Qt::endl;
        return SaidaRecusada;
    }
    PedidoExecucao pedido;
    pedido.entidade = codigoEntidade(entidades.at(indice));
    pedido.entidadeNome = entidades.at(indice).trimmed();
    pedido.mes = p.mes;
    pedido.exercicio = exercicio;
    pedido.pasta = p.pasta;
    // An empty `p.grupos` selects every group; names must match `nomeGrupo` exactly.
    for (const DefinicaoGrupo& g : gruposExecucao())
        if (p.grupos.isEmpty() || p.grupos.contains(nomeGrupo(g.grupo)))
            pedido.grupos << g.grupo;

    // the kinds: every selectable one of the groups, or those asked for
    QStringList naoEncontrados = p.arquivos;
    // The kind name is the entry's first word, uppercased. Every listed kind is removed from
    // `naoEncontrados`, so a requested kind that is listed but not selectable is left out of the
    // run without a message.
    for (const QString& entrada : entradasEscolha(exercicio.toInt(), pedido.grupos, tabelaExecucao())) {
        const QString nome = UpperAscii(entrada.section(QLatin1Char(' '), 0, 0));
        const bool pedidoPeloUsuario = p.arquivos.isEmpty() || p.arquivos.contains(nome);
        naoEncontrados.removeAll(nome);
        if (pedidoPeloUsuario && entradaSelecionavel(entrada))
            pedido.arquivos << kindDaEntrada(entrada);
    }
    // Names that no entry produced, for example misspelled ones or kinds outside the chosen groups
    // or exercise.
    if (!naoEncontrados.isEmpty()) {
        err << "Arquivos que não podem ser gerados com os grupos e o exercício escolhidos: "
            << naoEncontrados.join(QStringLiteral(", ")) << Qt::endl;
        return SaidaRecusada;
    }

    // a folder of another entity's or month's files: said before they are replaced
    if (const auto outra =
            outraGeracaoNoLog(QDir(p.pastaLog).filePath(p.nomeLog), pedido.entidade, pedido.mes, exercicio))
        err << "AVISO: a pasta " << QDir::toNativeSeparators(p.pasta) << " tem os arquivos de outra geração (" << *outra
            << "); eles e o seu log serão substituídos." << Qt::endl;

    auto listarLog = [&] {
        const LogErros& log = dm.log();
        if (log.vazio())
            return;
        out << Qt::endl << "LOG de Erros (" << log.count() << "):" << Qt::endl;
        for (int i = 0; i < log.count(); ++i) {
            const EntradaLog& e = log.entrada(i);
            // The line in the file is added only when it is known and differs from the record
            // number.
            out << e.STATUS << "  " << e.ARQUIVO << "  linha " << e.REGISTRO
                << (e.LINHA_ARQUIVO > 0 && e.LINHA_ARQUIVO != e.REGISTRO
                        ? QStringLiteral(" (no arquivo, linha %1)").arg(e.LINHA_ARQUIVO)
                        : QString())
                << ": " << e.DESCRICAO << Qt::endl
                << "    Como resolver: " << e.RESOLVER << Qt::endl;
        }
    };

    bool iniciou = false;
    try {
        // False means the run did not start; the reasons are left in `tela.mensagens`.
        iniciou = dm.gerar(pedido);
    } catch (const ErroZomir& e) {
        // The progress line is cleared first so the listings are not drawn over it.
        tela.limparProgresso();
        const QString texto = textoTerminal(TfrmAppException::classificar(e).texto);
        // Only the first line of the error text is passed on to `dm`.
        dm.encerrarAposErro(texto.section(QLatin1Char('\n'), 0, 0));
        listarArquivos();
        // what the run found until the error is not lost
        listarLog();
        out.flush();
        err << "A geração foi interrompida por um erro";
        if (!dm.arquivo().arquivoAtual().isEmpty())
            err << " em " << dm.arquivo().arquivoAtual();
        err << ":\n" << texto << Qt::endl;
        if (!dm.arquivo().parcialRestante().isEmpty())
            err << "O arquivo que estava sendo gerado não pôde ser apagado: apague "
                << QDir::toNativeSeparators(dm.arquivo().parcialRestante())
                << " antes de enviar os arquivos; corrija o problema e gere novamente." << Qt::endl;
        else
            err << "O arquivo que estava sendo gerado foi descartado; corrija o problema e gere novamente." << Qt::endl;
        // Where the log went: elsewhere when saving the interrupted log failed (the messages say
        // where), to `arquivoLogXML` when the run was interrupted, or an earlier file when one
        // exists.
        if (dm.interrompida() && !dm.falhaSalvarLog().isEmpty()) {
            for (const auto& m : tela.mensagens)   // where the entries went instead
                err << textoTerminal(m.texto).trimmed() << Qt::endl;
        } else if (dm.interrompida()) {
            err << "LOG de erros da geração interrompida gravado em " << QDir::toNativeSeparators(dm.arquivoLogXML())
                << Qt::endl;
        } else if (QFileInfo::exists(dm.arquivoLogXML())) {
            err << "LOG de erros em " << QDir::toNativeSeparators(dm.arquivoLogXML()) << Qt::endl;
        }
        // This call is not inside a try, so an `ErroES` from it leaves `executarGeracao` instead
        // of returning `SaidaFalhou`; the guards still run.
        if (!p.arquivoSQL.isEmpty())
            gravarSQL(p.arquivoSQL, dm.logSQL());
        return SaidaFalhou;
    }
    tela.limparProgresso();

    // A failure to write the query log is only reported; the exit status stays the run's.
    if (!p.arquivoSQL.isEmpty()) {
        try {
            gravarSQL(p.arquivoSQL, dm.logSQL());
        } catch (const ErroES& e) {
            err << erroSistemaPt(e.mensagem()) << Qt::endl;
        }
    }

    // Comes after the query log is written, so the queries of a refused start are kept as well.
    if (!iniciou) {
        for (const auto& m : tela.mensagens)
            err << m.texto << Qt::endl;
        return SaidaRecusada;
    }

    listarArquivos();
    for (const QString& a : tela.semGerador)
        out << QStringLiteral("%1 não gerado: tipo de arquivo indisponível nesta versão").arg(a, -36) << Qt::endl;
    listarLog();
    // the summary
    out << Qt::endl;
    for (const auto& m : tela.mensagens) {
        out << textoTipo(m.tipo) << ": " << textoTerminal(m.texto).trimmed() << Qt::endl;
    }
    // Checked before cancellation, so a failed log save gives `SaidaFalhou` even in a cancelled
    // run.
    if (!dm.falhaSalvarLog().isEmpty())
        return SaidaFalhou;   // the log is not where it belongs: the message said where it went
    if (dm.cancelado()) {
        // a cancelled run saves no log: the file holds no entry, and the screen says so
        out << "A geração foi cancelada: o LOG de erros não foi gravado ("
            << QDir::toNativeSeparators(dm.arquivoLogXML()) << " ficou sem registros)." << Qt::endl;
        // SIGTERM gives 143; any other cancellation gives 130.
        return TelaTerminal::sinalRecebido() == SIGTERM ? SaidaTerminada : SaidaCancelada;
    }
    out << "LOG de erros gravado em " << QDir::toNativeSeparators(dm.arquivoLogXML()) << Qt::endl;
    // the folder check of the files just written, under the run's own result (which it does not
    // change: the log, the files' statuses and the exit status are the run's)
    try {
        // Runs only after a run that was neither cancelled nor failed; an error here prints a
        // notice and leaves the exit status alone.
        const ResultadoVerificacao v = verificarPasta(p.pasta);
        out << Qt::endl;
        for (const QString& l : resumoAposGeracao(v, dm.errosDaExecucao()))
            out << l << Qt::endl;
    } catch (const ErroZomir& e) {
        out << Qt::endl << "Verificação dos arquivos gravados não foi feita: " << e.mensagem() << Qt::endl;
    }
    // 1 when any error was logged in the run, otherwise 0.
    return dm.errosDaExecucao() > 0 ? SaidaComErros : SaidaLimpa;
}
