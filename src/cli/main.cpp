// zomir: the command line of the remittance generator.
//   zomir gerar ...   one generation run, without a window
//   zomir demo ...    creates a demonstration installation
//   zomir tipos       lists the file kinds
//   zomir verificar   checks a folder of remittance files before the upload
//   zomir relatorio   the printed report of a run's validation log, as a PDF
//   zomir comparar    compares two folders of remittance files record by record

#include "cli/Argumentos.h"
#include "cli/Comparar.h"
#include "cli/Gerar.h"
#include "cli/GerarTodas.h"
#include "cli/Instalacao.h"
#include "cli/LinhaProgresso.h"
#include "cli/Referencia.h"
#include "cli/Relatorio.h"
#include "cli/Saidas.h"
#include "cli/TelaTerminal.h"
#include "cli/Tipos.h"
#include "cli/Verificar.h"
#include "comum/Excecoes.h"
#include "comum/Funcoes.h"
#include "database/Demo.h"
#include "generation/TabelaExecucao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <unistd.h>

namespace {

// Declared here so that `main`, which is defined outside the anonymous namespace, can call it. The
// body follows `main`.
int executar(QCoreApplication& app);

// The general help. It goes to standard output when asked for, and to standard error when the
// program gets no arguments at all (see `executar`).
const char* kAjuda = "zomir - gerador das remessas mensais (arquivos .REM) para o tribunal de contas\n"
                     "\n"
                     "Uso:\n"
                     "  zomir gerar --entidade N --mes MM --pasta SAIDA [opções]\n"
                     "  zomir gerar --entidade todas --mes MM --pasta SAIDA [opções]\n"
                     "  zomir demo PASTA [--ano AAAA] [--vazia] [--escala N | --porte cidade|capital]\n"
                     "  zomir tipos\n"
                     "  zomir verificar PASTA\n"
                     "  zomir relatorio PASTA|ARQUIVO_LOG [--pdf ARQUIVO]\n"
                     "  zomir comparar PASTA_A PASTA_B\n"
                     "  zomir receitas --config PASTA [--importar ARQ] [--automatico] [--exportar ARQ] [--gravar]\n"
                     "  zomir entidades --config PASTA [--unidade EMPRESA=CODIGO ...] [--gravar]\n"
                     "  zomir -h | --help | --version\n"
                     "  zomir gerar --help | zomir demo --help | zomir verificar --help | zomir comparar --help\n"
                     "  zomir relatorio --help\n"
                     "\n"
                     "Comandos:\n"
                     "  gerar   gera os arquivos de remessa de uma entidade e de um mês de referência\n"
                     "  demo    cria uma instalação de demonstração (TAVO.INI e os dois bancos de dados)\n"
                     "  tipos      lista os tipos de arquivo: grupo, exercícios em que são gerados e largura da linha\n"
                     "  receitas   relaciona as receitas do TAVO com as receitas do TCE (zomir receitas --help)\n"
                     "  entidades  unidade orçamentária padrão de cada entidade (zomir entidades --help)\n"
                     "  verificar  confere uma pasta de arquivos de remessa antes do envio: larguras, CR LF,\n"
                     "             Windows-1252, campos, datas, valores, CPF/CNPJ, competência e empenhos\n"
                     "             (zomir verificar --help)\n"
                     "  relatorio  grava em PDF o relatório do LOG de erros de uma geração, sem precisar de tela\n"
                     "             (zomir relatorio --help)\n"
                     "  comparar   compara duas pastas de remessa registro a registro, antes de reenviar um\n"
                     "             mês (zomir comparar --help)\n";

// Printed by `comandoGerar` when `--help` or -h is among the arguments and the parser accepted
// them. An unknown option is refused before the help is looked at.
const char* kAjudaGerar =
    "Uso: zomir gerar --entidade N --mes MM --pasta SAIDA [opções]\n"
    "     zomir gerar --entidade todas --mes MM --pasta SAIDA [opções]\n"
    "\n"
    "Gera, para a entidade e o mês de referência escolhidos, um arquivo .rem por tipo de\n"
    "arquivo selecionado, na pasta de saída, e relata cada problema dos dados encontrado.\n"
    "\n"
    "Opções:\n"
    "  --config PASTA     pasta que contém o TAVO.INI (padrão: a variável ZOMIR_CONFIG ou a pasta\n"
    "                     do programa)\n"
    "  --entidade N       código da entidade (coluna EMPRESA de TABEMPRESA), ou todas\n"
    "  --mes MM           mês de referência, 01 a 12\n"
    "  --pasta SAIDA      pasta onde os arquivos serão gravados (criada se não existir)\n"
    "  --grupos LISTA     grupos separados por vírgula (com ou sem acentos, ou como zomir tipos\n"
    "                     os mostra): ORCAMENTO, CONTABIL, EXECUCAO,\n"
    "                     JURIDICO, OBRAS (padrão: todos)\n"
    "  --arquivos LISTA   tipos de arquivo separados por vírgula, por exemplo DOTACAO,EMPENHO\n"
    "                     (padrão: todos os tipos selecionáveis dos grupos escolhidos)\n"
    "  --log ARQUIVO      onde gravar o log de erros: um arquivo, ou uma pasta onde será gravado o\n"
    "                     LOG_ERROS.XML (padrão: LOG_ERROS.XML na pasta de saída, junto dos arquivos)\n"
    "  --sql ARQUIVO      grava as consultas executadas nesse arquivo\n"
    "  --simultaneas N    com --entidade todas: quantas entidades gerar ao mesmo tempo, 1 a 64\n"
    "                     (padrão: uma por núcleo do processador)\n"
    "\n"
    "Com --entidade todas, cada entidade da instalação é gerada numa subpasta de SAIDA com o\n"
    "seu número e nome (001_PREFEITURA_MUNICIPAL, criada se faltar), com o seu LOG_ERROS.XML;\n"
    "--log e --sql não valem. No fim, um resumo por entidade e o tempo total, por exemplo:\n"
    "\n"
    "  Entidade                                 arquivos    linhas   erros     tempo  situação\n"
    "  001 - PREFEITURA MUNICIPAL DE IGARAPÉ DA       45       213       0     2,6 s  sem erros\n"
    "  002 - CÂMARA MUNICIPAL DE IGARAPÉ DAS GA       45         6       0     1,5 s  sem erros\n"
    "  003 - FUNDO MUNICIPAL DE SAÚDE DE IGARAP       45        45      48     2,4 s  com erros no log\n"
    "\n"
    "  Tempo total: 2,6 s para 3 entidades, até 3 ao mesmo tempo (soma dos tempos das entidades: 6,5 s).\n"
    "\n"
    "O código de saída é então o pior das entidades; Ctrl+C cancela todas.\n"
    "\n"
    "Imprime uma linha por arquivo (nome, linhas, tamanho, situação), as entradas do log, a\n"
    "mensagem final e onde o log foi gravado. Num terminal mostra o progresso; Ctrl+C cancela\n"
    "a geração.\n"
    "\n"
    "Código de saída:\n"
    "  0    geração sem problemas, ou só com advertências\n"
    "  1    arquivos gerados com erros no log\n"
    "  2    geração recusada (argumentos inválidos, entidade inexistente, pasta de saída\n"
    "       impossível de criar, configuração ou banco de dados não encontrado)\n"
    "  3    geração interrompida por um erro (banco de dados, arquivo, conversão de valor)\n"
    "  130  geração cancelada com Ctrl+C\n"
    "  143  geração cancelada pelo sinal SIGTERM\n";

// Printed for `--help` or -h, and also after the error message when the positional folder is
// missing or more than one is given.
const char* kAjudaDemo = "Uso: zomir demo PASTA [--ano AAAA] [--vazia] [--escala N | --porte cidade|capital]\n"
                         "\n"
                         "Cria em PASTA uma instalação de demonstração: o TAVO.INI (modo local), o banco do\n"
                         "exercício em ARQ<ano>/TAVO<ano>.FDB, o banco do plano de contas em TABDEF/TCE_PCASP.FDB\n"
                         "e o arquivo de receitas de referência, com os dados de um município fictício.\n"
                         "\n"
                         "Opções:\n"
                         "  --ano AAAA     exercício (padrão 2018; 2019 também disponível)\n"
                         "  --vazia        só as tabelas e os registros da instalação, sem movimento\n"
                         "  --escala N     multiplica o movimento N vezes, N de 1 a 1000 (para medir desempenho;\n"
                         "                 cada vez a mais acrescenta o movimento de um ano inteiro)\n"
                         "  --porte P      movimento de março do tamanho de uma cidade de 70 mil habitantes\n"
                         "                 (cidade: ~70.000 lançamentos contábeis) ou de uma capital (capital:\n"
                         "                 ~350.000 lançamentos, 5.000 empenhos, 12.000 pagamentos)\n"
                         "  --lote-a-lote  envia cada instrução dos scripts de movimento uma vez por lote, em vez\n"
                         "                 de gerar os lotes dentro do banco (mais lento; aponta o lote de um erro)\n";

// Only standard error is tested, because progress lines go there. A run with standard output piped
// to a file still shows progress on the terminal, while a run with standard error redirected shows
// none.
bool ehTerminal()
{
    return isatty(fileno(stderr));
}

// Only the short form is searched for, anywhere among the arguments. The long `--help` is handled
// by each command's parsing as a flag, and by the special case of `tipos`.
bool pedeAjuda(const QStringList& args)
{
    return args.contains(QLatin1String("-h"));
}

// Builds `OpcoesDemo` from the arguments and hands them to `criarDemo`. Every invalid value is
// refused with `SaidaRecusada` before anything is created.
int comandoDemo(const QStringList& args, QTextStream& out, QTextStream& err)
{
    Argumentos a;
    // A parse error ends the command before help is considered, so "zomir demo --bogus --help" is
    // refused rather than showing the help.
    if (auto erro =
            Argumentos::ler(args, {QStringLiteral("ano"), QStringLiteral("escala"), QStringLiteral("porte")},
                            {QStringLiteral("vazia"), QStringLiteral("lote-a-lote"), QStringLiteral("help")}, a)) {
        err << *erro << " (veja: zomir demo --help)" << Qt::endl;
        return SaidaRecusada;
    }
    if (a.tem(QStringLiteral("help")) || pedeAjuda(args)) {
        out << kAjudaDemo;
        return 0;
    }
    if (a.posicionais.size() != 1) {
        err << "Informe a pasta da instalação de demonstração." << Qt::endl << kAjudaDemo;
        return SaidaRecusada;
    }
    OpcoesDemo o;
    o.pasta = QDir(a.posicionais.first()).absolutePath();
    // `ok` stays true when `--ano` is absent, so the test below fails only for a year that was
    // given but is not an integer, such as "20x8".
    bool ok = true;
    if (a.tem(QStringLiteral("ano")))
        o.ano = a.valor(QStringLiteral("ano")).toInt(&ok);
    if (!ok) {
        err << "Ano inválido: " << a.valor(QStringLiteral("ano")) << Qt::endl;
        return SaidaRecusada;
    }
    // `ok` is reused here. It is still true at this point, because a bad year has already
    // returned, so the next test reflects only `--escala`.
    if (a.tem(QStringLiteral("escala")))
        o.escala = a.valor(QStringLiteral("escala")).toInt(&ok);
    if (!ok) {
        err << "Escala inválida: " << a.valor(QStringLiteral("escala")) << Qt::endl;
        return SaidaRecusada;
    }
    // The profile is trimmed and lower-cased, so " Capital " becomes "capital". Only a blank value
    // is refused here.
    if (a.tem(QStringLiteral("porte")))
        o.porte = a.valor(QStringLiteral("porte")).trimmed().toLower();
    if (a.tem(QStringLiteral("porte")) && o.porte.isEmpty()) {
        err << "Porte inválido: informe cidade ou capital." << Qt::endl;
        return SaidaRecusada;
    }
    // `--porte` and `--escala` exclude each other, even when both values are valid on their own.
    if (a.tem(QStringLiteral("porte")) && a.tem(QStringLiteral("escala"))) {
        err << "Use --porte ou --escala, não os dois." << Qt::endl;
        return SaidaRecusada;
    }
    o.vazia = a.tem(QStringLiteral("vazia"));
    // Loading the lots inside the database is the default, and `--lote-a-lote` turns it off.
    o.lotesNoBanco = !a.tem(QStringLiteral("lote-a-lote"));
    // on a terminal, the script and the lots being loaded (a size profile takes a while)
    LinhaProgresso linha(ehTerminal());
    // Without a terminal the line is inactive and `o.progresso` is left unset.
    if (linha.ativa())
        o.progresso = [&linha](const ProgressoDemo& p) {
            // The script counter is padded to two places ("3/12 scripts"). While lots load, their
            // text follows the script's name, and the third argument is true only when no lot text
            // is reported.
            linha.mostrar(QStringLiteral("%1/%2 scripts").arg(p.script, 2).arg(p.scripts),
                          p.lotes.isEmpty() ? p.nome : p.nome + QStringLiteral("  ") + p.lotes, p.lotes.isEmpty());
        };
    try {
        const ResultadoDemo r = criarDemo(o);
        // The progress line is cleared before anything is printed, on both the success path and
        // the error path, so no output lands on top of it.
        linha.limpar();
        out << "Instalação de demonstração criada em " << o.pasta << Qt::endl
            << "  " << r.tavoIni << Qt::endl
            << "  " << r.bancoAnual << Qt::endl
            << "  " << r.bancoPCASP << Qt::endl
            << "  " << r.receitas << Qt::endl;
        // Lot counts and March volumes are printed only for a size profile. Each volume shows what
        // was obtained next to its target.
        if (!o.porte.isEmpty()) {
            for (const auto& l : r.lotes)
                out << "  " << l.script << ": " << l.lotes << " lotes" << Qt::endl;
            for (const auto& v : r.volumes)
                out << "  março: " << v.obtido << " " << v.descricao << " (alvo " << v.alvo << ")" << Qt::endl;
        }
    } catch (const ErroZomir& e) {
        linha.limpar();
        err << e.mensagem() << Qt::endl;
        return SaidaRecusada;
    }
    return 0;
}

// Validates the options of a run in a fixed order and fills `PedidoGeracao`. It creates the output
// folder only after every check has passed, then hands over to the single-entity or the
// all-entities generation. Each refusal prints its message plus a pointer to the help and returns
// `SaidaRecusada`.
int comandoGerar(const QStringList& args, QTextStream& out, QTextStream& err)
{
    // Ctrl+C and SIGTERM end the program at once until the run is under way (a connection
    // that waits for its server included); then they cancel it.
    TelaTerminal::instalarInterrupcao();
    Argumentos a;
    const QStringList comValor = {QStringLiteral("config"), QStringLiteral("entidade"), QStringLiteral("mes"),
                                  QStringLiteral("pasta"),  QStringLiteral("grupos"),   QStringLiteral("arquivos"),
                                  QStringLiteral("log"),    QStringLiteral("sql"),      QStringLiteral("simultaneas")};
    if (auto erro = Argumentos::ler(args, comValor, {QStringLiteral("help")}, a)) {
        err << *erro << " (veja: zomir gerar --help)" << Qt::endl;
        return SaidaRecusada;
    }
    if (a.tem(QStringLiteral("help")) || pedeAjuda(args)) {
        out << kAjudaGerar;
        return 0;
    }
    // Always used as `return recusar(...)`, so each check below ends the command at its first
    // failure.
    auto recusar = [&](const QString& msg) {
        err << msg << Qt::endl << "Veja: zomir gerar --help" << Qt::endl;
        return int(SaidaRecusada);
    };
    // `gerar` takes no positional arguments, and only the first stray one is named in the message.
    if (!a.posicionais.isEmpty())
        return recusar(QStringLiteral("Argumento inesperado: %1").arg(a.posicionais.first()));
    // The three required options must be present and not blank. "--mes " followed only by spaces
    // counts as missing.
    for (const char* o : {"entidade", "mes", "pasta"})
        if (!a.tem(QString::fromLatin1(o)) || a.valor(QString::fromLatin1(o)).trimmed().isEmpty())
            return recusar(QStringLiteral("Falta a opção --%1.").arg(QString::fromLatin1(o)));

    PedidoGeracao p;
    p.entidade = a.valor(QStringLiteral("entidade")).trimmed();
    // "todas" is matched in any case, so TODAS and Todas also select every entity.
    const bool todas = p.entidade.compare(QLatin1String("todas"), Qt::CaseInsensitive) == 0;
    // digits that fit the EMPRESA column (an integer): a number too large is not read as 0
    bool entidadeOk = false;
    const qlonglong entidade = p.entidade.toLongLong(&entidadeOk);
    // A code is accepted only when `OnlyDigit` leaves it unchanged, `toLongLong` parses it, and it
    // does not exceed the `qint32` maximum. For example, 3000000000 parses as a `qlonglong` but is
    // above 2147483647, so it is refused.
    if (!todas && (OnlyDigit(p.entidade) != p.entidade || !entidadeOk || entidade > std::numeric_limits<qint32>::max()))
        return recusar(QStringLiteral("Código de entidade inválido: %1 (use o código ou todas)").arg(p.entidade));
    int simultaneas = 0;
    // The value is parsed first, but the entity test refuses before the value test. So
    // `--simultaneas` with a single entity is refused whatever its value.
    if (a.tem(QStringLiteral("simultaneas"))) {
        const QString n = a.valor(QStringLiteral("simultaneas")).trimmed();
        bool nOk = false;
        simultaneas = n.toInt(&nOk);
        if (!todas)
            return recusar(QStringLiteral("--simultaneas só vale com --entidade todas."));
        // The value must lie in 1..64 and pass the same digit-only test as the entity code. Since
        // 0 is refused here, a 0 passed to `gerarTodasComInstalacao` means the option was absent.
        if (!nOk || simultaneas < 1 || simultaneas > 64 || OnlyDigit(n) != n)
            return recusar(QStringLiteral("Número de entidades simultâneas inválido: %1 (use 1 a 64)").arg(n));
    }
    // every entity keeps its log in its own folder; one query log or log path cannot serve them all
    if (todas && (a.tem(QStringLiteral("log")) || a.tem(QStringLiteral("sql"))))
        return recusar(QStringLiteral("--log e --sql não podem ser usados com --entidade todas: o log de erros de "
                                      "cada entidade é gravado na pasta dela."));
    bool ok = false;
    const QString mes = a.valor(QStringLiteral("mes")).trimmed();
    // "03" and "3" both give 3. "0" and "13" fail the range, and "3.0" fails `toInt`.
    p.mes = mes.toInt(&ok);
    if (!ok || p.mes < 1 || p.mes > 12 || OnlyDigit(mes) != mes)
        return recusar(QStringLiteral("Mês de referência inválido: %1 (use 01 a 12)").arg(mes));

    // A relative `--pasta` becomes absolute against the working directory. The folder itself is
    // only created after all other checks.
    p.pasta = QDir(a.valor(QStringLiteral("pasta"))).absolutePath();
    // a new month's folder is made; a file of that name is not a folder
    if (QFileInfo::exists(p.pasta) && !QFileInfo(p.pasta).isDir())
        return recusar(QStringLiteral("Local onde o Arquivo será gerado Inexistente! (%1)").arg(p.pasta));

    // Splits a comma list, then trims and upper-cases each item with `UpperAscii`. `removeAll`
    // drops the items that came out empty, such as the blank one in "DOTACAO, ,EMPENHO".
    auto lista = [](const QString& t) {
        QStringList r;
        for (const QString& s : t.split(QLatin1Char(','), Qt::SkipEmptyParts))
            r << UpperAscii(s.trimmed());
        r.removeAll(QString());
        return r;
    };
    // a group by its name or its caption, as `zomir tipos` prints it, with or without accents
    for (const QString& g : a.valor(QStringLiteral("grupos")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // A blank item between commas, as in "CONTABIL,,OBRAS", is skipped rather than refused.
        if (g.trimmed().isEmpty())
            continue;
        // The item is passed to `grupoPorNome` untrimmed. The refusal message shows it trimmed.
        const auto grupo = grupoPorNome(g);
        if (!grupo)
            return recusar(QStringLiteral("Grupo desconhecido: %1 (use %2)")
                               .arg(g.trimmed(), nomesGrupos().join(QStringLiteral(", "))));
        // A group given twice, once by name and once by caption for example, is added only once,
        // under the name from `nomeGrupo`.
        if (!p.grupos.contains(nomeGrupo(*grupo)))
            p.grupos << nomeGrupo(*grupo);
    }
    p.arquivos = lista(a.valor(QStringLiteral("arquivos")));
    // A trailing .REM is dropped after upper-casing, so empenho.rem becomes EMPENHO.
    for (QString& k : p.arquivos)
        if (k.endsWith(QLatin1String(".REM")))
            k.chop(4);

    if (a.tem(QStringLiteral("log"))) {
        // a folder (the log keeps its name there) or a file path in an existing folder
        const QFileInfo log(a.valor(QStringLiteral("log")));
        // An existing folder keeps the log's default name, because `nomeLog` is not touched.
        // Otherwise the last component is the file name and its folder must exist. A path that
        // ends in a separator and points to a missing folder has no file name, so it is refused.
        if (log.isDir()) {
            p.pastaLog = log.absoluteFilePath();
        } else if (!log.fileName().isEmpty() && log.absoluteDir().exists()) {
            p.pastaLog = log.absolutePath();
            p.nomeLog = log.fileName();
        } else {
            return recusar(
                QStringLiteral("A pasta do arquivo de log não existe: %1").arg(a.valor(QStringLiteral("log"))));
        }
    } else {
        p.pastaLog = p.pasta;   // next to the remittance files
    }
    p.arquivoSQL = a.valor(QStringLiteral("sql"));
    // neither output may destroy another file
    const QString arquivoLog = QDir(p.pastaLog).filePath(p.nomeLog);
    // The check runs against the output folder. A `--log` that would land on a remittance file
    // name there, such as EMPENHO.REM, is refused before anything is written.
    if (auto motivo = saidaRecusada(arquivoLog, TipoSaida::LogErros, p.pasta))
        return recusar(*motivo);
    if (!p.arquivoSQL.isEmpty()) {
        if (auto motivo = saidaRecusada(p.arquivoSQL, TipoSaida::LogSQL, p.pasta))
            return recusar(*motivo);
        // The two paths are compared as absolute file paths, so "log.xml" and "./log.xml" in the
        // same folder match.
        if (QFileInfo(p.arquivoSQL).absoluteFilePath() == QFileInfo(arquivoLog).absoluteFilePath())
            return recusar(QStringLiteral("--log e --sql não podem ser o mesmo arquivo."));
    }
    // with every argument sound, a new month's folder is made
    if (!QFileInfo(p.pasta).isDir()) {
        // `mkpath` creates every missing parent. It runs only after all arguments have passed, so
        // a refused run leaves no new folder behind.
        if (!QDir().mkpath(p.pasta))
            return recusar(QStringLiteral("Não foi possível criar a pasta de saída %1.").arg(p.pasta));
        // This notice goes to standard error, so standard output keeps only the run's report.
        err << "Pasta de saída criada: " << p.pasta << Qt::endl;
    }
    // Progress follows whether standard error is a terminal, as in the demo command.
    p.progresso = ehTerminal();

    // An explicit `--config` is passed on. Without it, `pastaConfiguracao` gets no value, and the
    // help names ZOMIR_CONFIG or the program's folder as the fallback.
    const QString config = pastaConfiguracao(
        a.tem(QStringLiteral("config")) ? std::optional(a.valor(QStringLiteral("config"))) : std::nullopt);
    if (todas)
        return gerarTodasComInstalacao(config, p, out, err, simultaneas);
    return gerarComInstalacao(config, p, out, err);
}

}   // namespace

// Picks the application class from the first argument and runs `executar`. Any exception that
// escapes becomes a message on standard error and the status `SaidaFalhou`.
int main(int argc, char** argv)
{
    // The report paints pages, which takes fonts: it runs on the offscreen platform, so that
    // it needs no display (a server, a remote session, a scheduled task).
    const bool relatorio = argc > 1 && std::strcmp(argv[1], "relatorio") == 0;
    // An existing QT_QPA_PLATFORM is left as it is. The variable must be set before the
    // `QGuiApplication` is built, because Qt picks its platform plugin at construction.
    if (relatorio && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (relatorio) {
        // the platform's remarks on the session (no runtime folder...) are not the report's
        qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
            // Only critical and fatal messages reach standard error. Qt's warnings and
            // informational messages are dropped for the report command.
            if (tipo == QtCriticalMsg || tipo == QtFatalMsg)
                std::fprintf(stderr, "%s\n", texto.toLocal8Bit().constData());
        });
    }
    // A `QGuiApplication` is built only for `relatorio`, which paints pages. Every other command
    // runs on `QCoreApplication` and loads no platform plugin.
    std::unique_ptr<QCoreApplication> app =
        relatorio ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    // every error ends in a message and a status, never in an abort
    try {
        return executar(*app);
    } catch (const ErroZomir& e) {
        QTextStream(stderr) << "Erro: " << e.mensagem() << Qt::endl;
    } catch (const std::exception& e) {
        QTextStream(stderr) << "Erro inesperado: " << QString::fromLocal8Bit(e.what()) << Qt::endl;
    } catch (...) {
        QTextStream(stderr) << "Erro inesperado." << Qt::endl;
    }
    // Reached only after one of the handlers above has printed its message.
    return SaidaFalhou;
}

namespace {

int executar(QCoreApplication& app)
{
    // Both streams pass through `SaidaTerminal`, so everything any command prints, database text
    // included, has its control characters made visible before reaching the terminal.
    SaidaTerminal saidaPadrao(stdout);
    SaidaTerminal saidaErros(stderr);
    QTextStream out(&saidaPadrao);
    QTextStream err(&saidaErros);
    QStringList args = app.arguments().mid(1);
    // With no arguments, the help goes to standard error with a refusal. With -h, `--help` or
    // "ajuda" first, it goes to standard output with status 0.
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h") ||
        args.first() == QLatin1String("ajuda")) {
        (args.isEmpty() ? err : out) << kAjuda;
        return args.isEmpty() ? SaidaRecusada : 0;
    }
    // `--version` is recognised only as the first argument. Anywhere else it belongs to a
    // command's own arguments.
    if (args.first() == QLatin1String("--version")) {
        out << "zomir " << ZOMIR_VERSAO << Qt::endl;
        return 0;
    }
    // From here on, `args` holds only the command's own arguments.
    const QString comando = args.takeFirst();
    if (comando == QLatin1String("tipos")) {
        // `tipos` accepts nothing but a help request. Since it has no help text of its own, it
        // lists the kinds even when help is asked for.
        if (!args.isEmpty() && !pedeAjuda(args) && args != QStringList{QStringLiteral("--help")}) {
            err << "Argumento inesperado: " << args.first() << " (veja: zomir --help)" << Qt::endl;
            return SaidaRecusada;
        }
        for (const QString& linha : linhasTipos())
            out << linha << Qt::endl;
        return 0;
    }
    if (comando == QLatin1String("gerar"))
        return comandoGerar(args, out, err);
    if (comando == QLatin1String("demo"))
        return comandoDemo(args, out, err);
    if (comando == QLatin1String("receitas"))
        return comandoReceitas(args, out, err);
    if (comando == QLatin1String("entidades"))
        return comandoEntidades(args, out, err);
    if (comando == QLatin1String("verificar"))
        return comandoVerificar(args, out, err);
    if (comando == QLatin1String("relatorio"))
        return comandoRelatorio(args, out, err);
    if (comando == QLatin1String("comparar"))
        return comandoComparar(args, out, err);
    // A leading dash marks an unknown option, as in "zomir --bogus". Anything else is reported as
    // an unknown command.
    err << (comando.startsWith(QLatin1Char('-')) ? "Opção desconhecida: " : "Comando desconhecido: ") << comando
        << " (veja: zomir --help)" << Qt::endl;
    return SaidaRecusada;
}

}   // namespace
