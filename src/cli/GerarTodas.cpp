/*
 * Generates every entity of an installation in parallel, each into its own subfolder. Reports are
 * printed in the order of the entity list, followed by a summary table. Inside `comInstalacao` it
 * reads the entities, skips those without a court code, creates all folders, and starts worker
 * threads. The workers claim entities through an atomic index and run `executarGeracao` on
 * connections of their own. The main thread waits on a condition variable for each entity in list
 * order, redraws a progress line as any entity finishes, and prints the captured output. The exit
 * status is the highest status among the entities, raised for skipped entities and for a received
 * signal.
 */
#include "cli/GerarTodas.h"

#include "cli/Instalacao.h"
#include "cli/LinhaProgresso.h"
#include "cli/TelaTerminal.h"
#include "comum/Excecoes.h"
#include "database/AppException.h"
#include "database/BaseDados.h"
#include "database/Conexao.h"
#include "database/Entidades.h"
#include "generation/DmGerar.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// One entity of the run and what became of it.
struct Trabalho {
    QString entrada;   // "001 - PREFEITURA MUNICIPAL"
    QString codigo;    // "1"
    QString pasta;     // its subfolder
    QString saida;     // what its run printed
    // What its run wrote to err, printed later by the main thread.
    QString erros;
    ResultadoGeracao resultado;
    // Starts as cancelled, so an entity skipped after a signal reads as cancelled in the exit
    // status.
    int status = SaidaCancelada;
    qint64 ms = 0;
    bool iniciado = false;
    // Both flags are written and read under `trava`; setting `concluido` under the lock also
    // publishes `saida`, `erros`, `status` and `resultado` to the main thread.
    bool concluido = false;
};

QString situacaoDoStatus(int status)
{
    switch (status) {
    case SaidaLimpa: return QStringLiteral("sem erros");
    case SaidaComErros: return QStringLiteral("com erros no log");
    case SaidaRecusada: return QStringLiteral("recusada");
    case SaidaFalhou: return QStringLiteral("interrompida por um erro");
    case SaidaTerminada:
    case SaidaCancelada: return QStringLiteral("cancelada");
    }
    // A status not listed is shown by its number.
    return QStringLiteral("código %1").arg(status);
}

QString segundos(qint64 ms)
{
    // Brazilian format with one decimal: 1234 ms gives "1,2 s".
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(double(ms) / 1000.0, 'f', 1) + QStringLiteral(" s");
}

// One entity's run, on connections of this thread to the installation's databases.
void executarEntidade(Trabalho& t, const PedidoGeracao& base, const ParametrosConexao& anualParam,
                      const ParametrosConexao& pcaspParam)
{
    // Both streams write into this entity's own strings rather than the terminal, so parallel runs
    // never mix their output.
    QTextStream out(&t.saida), err(&t.erros);
    PedidoGeracao p = base;
    p.entidade = t.codigo;
    p.pasta = t.pasta;
    // The log goes into the entity's folder, and progress is off because several threads share the
    // terminal.
    p.pastaLog = t.pasta;
    p.progresso = false;
    QElapsedTimer relogio;
    relogio.start();
    try {
        Conexao anual(QStringLiteral("Conexao"));
        Conexao pcasp(QStringLiteral("ConexaoPCASP"));
        anual.configurar(anualParam);
        pcasp.configurar(pcaspParam);
        // Failing to open the exercise database counts as a refusal, not as a failure of the run.
        try {
            anual.abrir();
        } catch (const ErroZomir& e) {
            err << "Não foi possível abrir o banco de dados do exercício:\n"
                << textoTerminal(TfrmAppException::classificar(e).texto) << Qt::endl;
            t.status = SaidaRecusada;
            t.ms = relogio.elapsed();
            return;
        }
        // No rules object is passed, so each run builds its own; `t.resultado` is filled by the
        // run's guard however it ends.
        t.status = executarGeracao(p, anual, &pcasp, out, err, {}, &t.resultado);
    } catch (const ErroZomir& e) {
        err << "A geração foi interrompida por um erro:\n"
            << textoTerminal(TfrmAppException::classificar(e).texto) << Qt::endl;
        t.status = SaidaFalhou;
    } catch (const std::exception& e) {
        err << "Erro inesperado: " << QString::fromLocal8Bit(e.what()) << Qt::endl;
        t.status = SaidaFalhou;
    } catch (...) {
        err << "Erro inesperado." << Qt::endl;
        t.status = SaidaFalhou;
    }
    // Flushed so the strings are complete before the worker marks the entity as finished.
    out.flush();
    err.flush();
    t.ms = relogio.elapsed();
}

}   // namespace

int gerarTodasComInstalacao(const QString& pastaConfig, PedidoGeracao p, QTextStream& out, QTextStream& err,
                            int simultaneas)
{
    return comInstalacao(pastaConfig, err, [&](TDM& tdm) {
        // Any refusal from `prepararGeracao` ends the command before entities are read.
        if (const auto recusa = prepararGeracao(tdm, p, err))
            return *recusa;
        QStringList entidades;
        try {
            entidades = lerEntidades(tdm.Conexao);
        } catch (const ErroZomir& e) {
            err << "Não foi possível ler a instalação no banco de dados:\n"
                << textoTerminal(TfrmAppException::classificar(e).texto) << Qt::endl;
            return int(SaidaRecusada);
        }
        std::vector<Trabalho> trabalhos;
        int semCodigo = 0;   // entities left out: their code is not the court's
        for (const QString& e : entidades) {
            Trabalho t;
            t.entrada = e;
            t.codigo = codigoEntidade(e);
            if (t.codigo.isEmpty()) {
                err << textoTerminal(entidadeSemCodigo(e)) << Qt::endl;
                ++semCodigo;
                continue;
            }
            // Each entity's folder is `pastaDaEntidade(e)` under the requested output folder.
            t.pasta = QDir(p.pasta).filePath(pastaDaEntidade(e));
            trabalhos.push_back(std::move(t));
        }
        if (trabalhos.empty()) {
            err << (semCodigo > 0 ? "Nenhuma entidade com código válido (tabela TABEMPRESA): não há o que gerar."
                                  : "Nenhuma entidade cadastrada (tabela TABEMPRESA): não há o que gerar.")
                << Qt::endl;
            return int(SaidaRecusada);
        }
        for (const Trabalho& t : trabalhos) {
            // Every folder is created before any run starts; the first one that cannot be made
            // refuses the whole command.
            if (!QDir().mkpath(t.pasta) || !QFileInfo(t.pasta).isDir()) {
                err << "Não foi possível criar a pasta da entidade " << t.entrada << ": "
                    << QDir::toNativeSeparators(t.pasta) << Qt::endl;
                return int(SaidaRecusada);
            }
        }

        // the connections of every entity's run are made with the settings the installation's
        // own connections were made with (the configuration is read once, here)
        const ParametrosConexao anualParam = tdm.Conexao.parametros();
        const ParametrosConexao pcaspParam = tdm.ConexaoPCASP.parametros();
        const int nucleos = qMax(1, QThread::idealThreadCount());
        // The thread count is the number of entities capped by `simultaneas`, or by the core count
        // when it is 0 or less. For example, 3 entities on 8 cores give 3 threads; `simultaneas` 2
        // gives 2.
        const int lado = int(qMin<qsizetype>(qsizetype(trabalhos.size()), simultaneas > 0 ? simultaneas : nucleos));

        // from here to the last entity a signal cancels every run under way, and no other starts
        TelaTerminal::instalarInterrupcao();
        // The guard resets the setting to false, not to whatever it was before.
        TelaTerminal::definirCancelavel(true);
        struct FimCancelavel {
            ~FimCancelavel() { TelaTerminal::definirCancelavel(false); }
        } fimCancelavel;

        QElapsedTimer relogio;
        relogio.start();
        std::mutex trava;
        std::condition_variable mudou;
        std::atomic<size_t> proximo{0};
        std::vector<size_t> ordemConclusao;   // the entities in the order they finished
        auto operario = [&] {
            // The post-increment hands each index to exactly one worker; indices past the end stop
            // that worker.
            for (size_t i = proximo++; i < trabalhos.size(); i = proximo++) {
                Trabalho& t = trabalhos[i];
                // After a signal, the remaining entities are only marked finished, with `iniciado`
                // left false.
                if (TelaTerminal::sinalRecebido() == 0) {
                    {
                        std::lock_guard g(trava);
                        t.iniciado = true;
                    }
                    executarEntidade(t, p, anualParam, pcaspParam);
                }
                std::lock_guard g(trava);
                t.concluido = true;
                ordemConclusao.push_back(i);
                // Wakes the main thread, which may be waiting for this entity or only redrawing
                // the progress line.
                mudou.notify_all();
            }
        };
        std::vector<std::thread> operarios;
        for (int i = 0; i < lado; ++i)
            operarios.emplace_back(operario);

        // on a terminal, each entity as it finishes (the reports keep the list's order)
        LinhaProgresso linha(p.progresso);
        // An interval of 0 makes every call draw.
        linha.intervaloMs = 0;
        size_t avisadas = 0;
        // Called with `trava` held. It reads the shared list under the lock, then releases it
        // while drawing so workers are not held up by terminal output. It takes the lock back
        // before returning, because the caller goes on to read shared state.
        auto mostrarConcluidas = [&](std::unique_lock<std::mutex>& g) {
            const size_t concluidas = ordemConclusao.size();
            if (concluidas == avisadas)
                return;
            avisadas = concluidas;
            QString ultima;
            if (concluidas > 0) {
                const Trabalho& u = trabalhos[ordemConclusao.back()];
                ultima =
                    QStringLiteral("última: %1 (%2)")
                        .arg(u.entrada.left(40), u.iniciado ? situacaoDoStatus(u.status) : QStringLiteral("cancelada"));
            }
            g.unlock();
            linha.mostrar(QStringLiteral("%1/%2 entidades concluídas").arg(concluidas).arg(trabalhos.size()), ultima,
                          true);
            g.lock();
        };
        linha.mostrar(QStringLiteral("0/%1 entidades concluídas").arg(trabalhos.size()),
                      QStringLiteral("gerando até %1 ao mesmo tempo").arg(lado), true);

        // each entity's report as soon as it and those before it are done
        for (Trabalho& t : trabalhos) {
            {
                std::unique_lock g(trava);
                // Redraws first, then checks the flag; a wakeup for another entity, or a spurious
                // one, just loops again.
                for (;;) {
                    mostrarConcluidas(g);
                    if (t.concluido)
                        break;
                    mudou.wait(g);
                }
            }
            linha.limpar();
            // `size_t(-1)` never equals a count, so the next call redraws even if nothing new has
            // finished.
            avisadas = size_t(-1);   // the line is drawn again below the report
            out << "=== Entidade " << t.entrada << " -> " << QDir::toNativeSeparators(t.pasta) << Qt::endl;
            if (!t.iniciado) {
                out << "Não gerada: a geração foi cancelada antes de começar esta entidade." << Qt::endl << Qt::endl;
                continue;
            }
            out << t.saida;
            if (!t.erros.isEmpty()) {
                // `out` is flushed before the errors so both appear in order on a shared terminal.
                out.flush();
                err << t.erros;
                err.flush();
            }
            out << Qt::endl;
        }
        // Every entity is finished by now, so each worker has left its loop or is about to.
        for (std::thread& o : operarios)
            o.join();
        const qint64 total = relogio.elapsed();

        // the summary
        int pior = SaidaLimpa;
        qint64 soma = 0;
        out << "Resumo por entidade:" << Qt::endl;
        out << QStringLiteral("%1 %2 %3 %4 %5  %6")
                   .arg(QStringLiteral("Entidade"), -40)
                   .arg(QStringLiteral("arquivos"), 8)
                   .arg(QStringLiteral("linhas"), 9)
                   .arg(QStringLiteral("erros"), 7)
                   .arg(QStringLiteral("tempo"), 9)
                   .arg(QStringLiteral("situação"))
            << Qt::endl;
        for (const Trabalho& t : trabalhos) {
            // The most severe status wins because the codes grow with severity. For example,
            // statuses 0, 1 and 3 give 3, and any entity not started gives at least 130.
            pior = qMax(pior, t.status);
            soma += t.ms;
            out << QStringLiteral("%1 %2 %3 %4 %5  %6")
                       .arg(t.entrada.left(40), -40)
                       .arg(t.resultado.arquivos, 8)
                       .arg(t.resultado.linhas, 9)
                       .arg(t.resultado.erros, 7)
                       .arg(t.iniciado ? segundos(t.ms) : QStringLiteral("-"), 9)
                       .arg(t.iniciado ? situacaoDoStatus(t.status) : QStringLiteral("não gerada (cancelada)"))
                << Qt::endl;
        }
        if (semCodigo > 0) {
            // The count is padded so it sits under the columns of the table.
            out << QStringLiteral("%1 %2  %3")
                       .arg(QStringLiteral("Entidades com código inválido"), -40)
                       .arg(semCodigo, 36)
                       .arg(QStringLiteral("não geradas (recusadas)"))
                << Qt::endl;
            pior = qMax(pior, int(SaidaRecusada));
        }
        // A signal raises the result to 143 for SIGTERM, or 130 for any other, even when every
        // entity had finished.
        if (TelaTerminal::sinalRecebido() != 0)
            pior = qMax(pior, TelaTerminal::sinalRecebido() == SIGTERM ? int(SaidaTerminada) : int(SaidaCancelada));
        // `total` is wall-clock time, while `soma` adds each started entity's time; `soma` exceeds
        // `total` when runs overlapped.
        out << Qt::endl
            << QStringLiteral("Tempo total: %1 para %2 entidades, até %3 ao mesmo tempo (soma dos tempos das "
                              "entidades: %4).")
                   .arg(segundos(total))
                   .arg(trabalhos.size())
                   .arg(lado)
                   .arg(segundos(soma))
            << Qt::endl;
        return pior;
    });
}
