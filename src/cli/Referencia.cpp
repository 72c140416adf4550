/*
 * Implements the two reference-data commands. Each reads its options and checks every value before
 * comInstalacao opens the installation. Inside, an AvisosComando takes the data module's messages,
 * the same data module as the window is started with iniciaForm, and the requested changes are
 * applied. The records are then printed, each changed one as old -> 'new'. concluir then either
 * reports the pending changes or saves through the window's button, turning a failed save or a
 * request to end the program into exit status 3.
 */
#include "cli/Referencia.h"

#include "cli/Argumentos.h"
#include "cli/Gerar.h"
#include "cli/Instalacao.h"
#include "cli/TelaTerminal.h"
#include "comum/Arquivos.h"
#include "comum/Excecoes.h"
#include "comum/Funcoes.h"
#include "database/AppException.h"
#include "database/Avisos.h"
#include "database/BaseDados.h"
#include "database/Configuracao.h"
#include "reference/dados/DmConfigREC.h"
#include "reference/dados/DmEntidade.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <functional>

// Printed for --help of zomir receitas; the options are listed in the order comandoReceitas
// applies them: import, automatic relation, export, then save.
const char* const kAjudaReceitas =
    "Uso: zomir receitas --config PASTA [--importar ARQUIVO] [--automatico] [--exportar ARQUIVO] [--gravar]\n"
    "\n"
    "Relaciona cada código de receita do TAVO com a receita do TCE (RECTAB.COD_TCE), como a\n"
    "janela \"Configurar Receitas (TAVO x TCE)\". Sem opções, lista as fichas de receita com o\n"
    "código do TCE de cada uma.\n"
    "\n"
    "Opções (aplicadas nesta ordem):\n"
    "  --config PASTA       pasta que contém o TAVO.INI (padrão: a pasta do programa)\n"
    "  --importar ARQUIVO   lê um arquivo de relacionamento (XML) exportado por outra instalação\n"
    "  --automatico         faz o relacionamento automático das receitas sem código do TCE\n"
    "  --exportar ARQUIVO   grava o relacionamento da lista num arquivo XML\n"
    "  --gravar             grava as alterações no banco de dados (sem ela nada é gravado)\n"
    "\n"
    "Imprime cada alteração (ficha, código de receita, código do TCE antes e depois).\n"
    "\n"
    "Código de saída:\n"
    "  0    concluído\n"
    "  2    recusado (argumentos inválidos, arquivo inexistente ou inválido, configuração ou\n"
    "       banco de dados não encontrado); nada foi gravado\n"
    "  3    a gravação falhou; nada foi gravado\n";

// Printed for --help of zomir entidades, which then returns 0 without opening the installation.
const char* const kAjudaEntidades =
    "Uso: zomir entidades --config PASTA [--unidade EMPRESA=CODIGO ...] [--gravar]\n"
    "\n"
    "Lista cada entidade (TABEMPRESA) com a sua unidade orçamentária padrão do TCE (CODLO_TCE),\n"
    "como a janela \"Relacionamento de Unidades Orçamentárias por Entidade\".\n"
    "\n"
    "Opções:\n"
    "  --config PASTA             pasta que contém o TAVO.INI (padrão: a pasta do programa)\n"
    "  --unidade EMPRESA=CODIGO   unidade orçamentária (6 dígitos) da entidade EMPRESA;  \n"
    "                             EMPRESA= (vazio) apaga a unidade; pode ser repetida\n"
    "  --gravar                   grava as alterações no banco de dados, todas ou nenhuma\n"
    "\n"
    "Código de saída:\n"
    "  0    concluído\n"
    "  2    recusado (argumentos inválidos, entidade inexistente, configuração ou banco de\n"
    "       dados não encontrado); nada foi gravado\n"
    "  3    a gravação falhou; nada foi gravado\n";

namespace {

// The data modules' messages: information and warnings on the output, errors on the error
// output; a request to end the program (a deadlock) is remembered.
class AvisosComando : public IAvisos {
public:
    // Installs itself as the message receiver on construction and puts back the previous receiver
    // on destruction, so the outer receiver returns when the command ends; it must outlive the
    // data module's work.
    AvisosComando(QTextStream& out, QTextStream& err) : m_out(out), m_err(err), m_anterior(definirAvisos(this)) {}
    ~AvisosComando() override { definirAvisos(m_anterior); }
    void mensagem(const QString& texto, TipoMensagem tipo, const QString& titulo) override
    {
        // Only errors go to err; information and warnings go to out, trimmed of surrounding
        // whitespace.
        QTextStream& s = tipo == TipoMensagem::Erro ? m_err : m_out;
        s << (titulo.isEmpty() ? QString() : titulo + QStringLiteral(": ")) << textoTerminal(texto).trimmed()
          << Qt::endl;
    }
    // Not acted on here: concluir reads the flag and counts the save as failed.
    void encerrarPrograma() override { encerrar = true; }
    bool encerrar = false;

private:
    QTextStream& m_out;
    QTextStream& m_err;
    IAvisos* m_anterior;
};

// Unlike pastaConfiguracao, the ZOMIR_CONFIG variable is not consulted: without --config the
// program's folder is used.
QString pastaConfig(const Argumentos& a)
{
    return a.tem(QStringLiteral("config")) ? a.valor(QStringLiteral("config")) : QCoreApplication::applicationDirPath();
}

// Quoting makes an empty code visible as '' in the change lines.
QString entreAspas(const QString& s)
{
    return QStringLiteral("'") + s + QStringLiteral("'");
}

// Prints nothing when no change is pending; a count of 1 takes the singular.
void pendentes(int n, QTextStream& out)
{
    if (n > 0)
        out << n << (n == 1 ? " alteração não gravada" : " alterações não gravadas") << " (use --gravar para gravar)."
            << Qt::endl;
}

// The end of both commands: without --gravar, says what is pending; with it, saves through the
// window's save (all or nothing) and tells a failed save by its exit status.
int concluir(bool gravar, const ConjuntoAlteravel& cds, const std::function<bool()>& salvar,
             const AvisosComando& avisos, QTextStream& out, QTextStream& err)
{
    // Without --gravar nothing is written and the command still ends as done (0), however much is
    // pending.
    if (!gravar) {
        pendentes(cds.ChangeCount(), out);
        return SaidaLimpa;
    }
    bool gravou = false;
    try {
        // An ErroZomir from the save is printed and leaves gravou false, so it ends with status 3
        // too.
        gravou = salvar();
    } catch (const ErroZomir& e) {
        err << textoTerminal(TfrmAppException::classificar(e).texto) << Qt::endl;
    }
    // A save that returned true still counts as failed when the data module asked to end the
    // program at any point of the command.
    if (!gravou || avisos.encerrar) {
        err << "Nada foi gravado." << Qt::endl;
        return SaidaFalhou;
    }
    return SaidaLimpa;
}

}   // namespace

// ---------------------------------------------------------------------------------------------
// zomir entidades

int comandoEntidades(const QStringList& argsOriginais, QTextStream& out, QTextStream& err)
{
    // Every refusal adds the help hint and gives exit status 2.
    auto recusar = [&](const QString& msg) {
        err << msg << Qt::endl << "Veja: zomir entidades --help" << Qt::endl;
        return int(SaidaRecusada);
    };
    // --unidade may be repeated: taken out before the other options are read
    QStringList args;
    QStringList unidades;
    // Both --unidade VALUE and --unidade=VALUE are gathered; a following word that begins with --
    // counts as a missing value, so --unidade --gravar is refused instead of taking --gravar as
    // the code.
    for (int i = 0; i < argsOriginais.size(); ++i) {
        const QString& a = argsOriginais.at(i);
        if (a == QLatin1String("--unidade")) {
            if (i + 1 >= argsOriginais.size() || argsOriginais.at(i + 1).startsWith(QLatin1String("--")))
                return recusar(QStringLiteral("A opção --unidade precisa de um valor."));
            unidades << argsOriginais.at(++i);
        } else if (a.startsWith(QLatin1String("--unidade="))) {
            // mid(10) drops the ten characters of "--unidade=".
            unidades << a.mid(10);
        } else {
            // Everything else goes to Argumentos, which accepts only --config, --gravar and
            // --help.
            args << a;
        }
    }
    Argumentos a;
    if (auto erro =
            Argumentos::ler(args, {QStringLiteral("config")}, {QStringLiteral("gravar"), QStringLiteral("help")}, a))
        return recusar(*erro);
    if (a.tem(QStringLiteral("help"))) {
        out << kAjudaEntidades;
        return 0;
    }
    if (!a.posicionais.isEmpty())
        return recusar(QStringLiteral("Argumento inesperado: %1").arg(a.posicionais.first()));

    // EMPRESA=CODIGO, checked before anything is opened
    QMap<qlonglong, QString> pedidas;
    QStringList ordem;
    for (const QString& u : unidades) {
        // Split at the first '=': "2=010101" gives entity "2" and code "010101".
        const int igual = u.indexOf(QLatin1Char('='));
        if (igual < 0)
            return recusar(QStringLiteral("Valor inválido para --unidade: \"%1\" (use EMPRESA=CODIGO, por exemplo "
                                          "--unidade 2=010101).")
                               .arg(u));
        const QString empresa = u.left(igual).trimmed();
        const QString codigo = u.mid(igual + 1);
        // An empty entity ("=010101") is refused, and so is any entity that OnlyDigit does not
        // return unchanged.
        if (empresa.isEmpty() || OnlyDigit(empresa) != empresa)
            return recusar(QStringLiteral("Código de entidade inválido em --unidade: \"%1\".").arg(u));
        // the same rule as the entities window
        if (const QString problema = TdmEntidade::problemaUnidade(codigo); !problema.isEmpty())
            return recusar(QStringLiteral("Entidade %1: %2").arg(empresa, problema));
        // Keyed by number, so "2" and "02" are the same entity and refused as a duplicate.
        if (pedidas.contains(empresa.toLongLong()))
            return recusar(QStringLiteral("A entidade %1 aparece em mais de uma opção --unidade.").arg(empresa));
        pedidas.insert(empresa.toLongLong(), codigo);
        // ordem keeps the command-line order in which units are applied and unknown entities
        // listed; pedidas alone would iterate sorted by number.
        ordem << empresa;
    }
    const bool gravar = a.tem(QStringLiteral("gravar"));

    // The lambda runs only once the installation is open; every check above has already passed, so
    // bad arguments never reach the database.
    return comInstalacao(pastaConfig(a), err, [&](TDM& tdm) {
        AvisosComando avisosComando(out, err);
        TdmEntidade dm(&tdm.Conexao);
        try {
            dm.iniciaForm();
        } catch (const ErroZomir& e) {
            err << "Não foi possível ler as entidades:\n"
                << textoTerminal(TfrmAppException::classificar(e).texto) << Qt::endl;
            return int(SaidaRecusada);
        }
        ConjuntoAlteravel& cds = dm.cdsEntidade;
        const QString EMPRESA = QStringLiteral("EMPRESA");
        const QString CODLO_TCE = QStringLiteral("CODLO_TCE");
        QStringList desconhecidas;
        // Every requested entity is tried before refusing, so all unknown ones are reported
        // together, followed by the registered list to choose from.
        for (const QString& empresa : ordem)
            if (!dm.definirUnidade(empresa, pedidas.value(empresa.toLongLong())))
                desconhecidas << empresa;
        if (!desconhecidas.isEmpty()) {
            err << (desconhecidas.size() == 1 ? "Entidade não encontrada: " : "Entidades não encontradas: ")
                << desconhecidas.join(QStringLiteral(", ")) << ". Entidades cadastradas:" << Qt::endl;
            for (int i = 0; i < cds.recordCount(); ++i)
                err << "  " << cds.valor(i, EMPRESA) << " - " << cds.valor(i, QStringLiteral("NOME")) << Qt::endl;
            // Refused with status 2 and nothing saved, even if other units were already set in the
            // data module.
            return int(SaidaRecusada);
        }

        // Header padded to the row widths: 7 columns right-aligned, then 19 left-aligned (negative
        // width).
        out << QStringLiteral("%1  %2  %3")
                   .arg(QStringLiteral("Empresa"), 7)
                   .arg(QStringLiteral("Unid. Orç. Padrão"), -19)
                   .arg(QStringLiteral("Descrição da Unidade"))
            << Qt::endl;
        for (int i = 0; i < cds.recordCount(); ++i) {
            QString unidade = cds.valor(i, CODLO_TCE);
            // A changed record shows old -> 'new', for example 010101 -> '020202'.
            if (cds.alterada(i))
                unidade = cds.valorOriginal(i, CODLO_TCE) + QStringLiteral(" -> ") + entreAspas(unidade);
            out << QStringLiteral("%1  %2  %3")
                       .arg(cds.valor(i, EMPRESA), 7)
                       .arg(unidade, -19)
                       .arg(cds.valor(i, QStringLiteral("NOME")))
                << Qt::endl;
        }
        // Saved through the data module's OK action, the one the window uses.
        return concluir(
            gravar, cds, [&] { return dm.botaoOK(); }, avisosComando, out, err);
    });
}

// ---------------------------------------------------------------------------------------------
// zomir receitas

int comandoReceitas(const QStringList& args, QTextStream& out, QTextStream& err)
{
    auto recusar = [&](const QString& msg) {
        err << msg << Qt::endl << "Veja: zomir receitas --help" << Qt::endl;
        return int(SaidaRecusada);
    };
    Argumentos a;
    if (auto erro =
            Argumentos::ler(args, {QStringLiteral("config"), QStringLiteral("importar"), QStringLiteral("exportar")},
                            {QStringLiteral("automatico"), QStringLiteral("gravar"), QStringLiteral("help")}, a))
        return recusar(*erro);
    if (a.tem(QStringLiteral("help"))) {
        out << kAjudaReceitas;
        return 0;
    }
    if (!a.posicionais.isEmpty())
        return recusar(QStringLiteral("Argumento inesperado: %1").arg(a.posicionais.first()));
    QString importar, exportar;
    if (a.tem(QStringLiteral("importar"))) {
        // Made absolute and checked before the installation opens, so a missing file is a refusal
        // with status 2.
        importar = QFileInfo(a.valor(QStringLiteral("importar"))).absoluteFilePath();
        if (!QFileInfo(importar).isFile())
            return recusar(
                QStringLiteral("Arquivo de relacionamento não encontrado: %1").arg(QDir::toNativeSeparators(importar)));
    }
    if (a.tem(QStringLiteral("exportar"))) {
        const QFileInfo f(a.valor(QStringLiteral("exportar")));
        // Refused when the path has no file name (it ends in a separator), names a folder, or sits
        // in a folder that does not exist.
        if (f.fileName().isEmpty() || f.isDir() || !f.absoluteDir().exists())
            return recusar(QStringLiteral("A pasta do arquivo de exportação não existe: %1")
                               .arg(a.valor(QStringLiteral("exportar"))));
        exportar = f.absoluteFilePath();
        // never over a link, a device or a file that is not an exchange file (a database, the
        // suite's configuration, the court's revenue file, ...)
        if (auto recusa = gravacaoRecusada(exportar, TipoArquivo::Relacionamento))
            return recusar(*recusa);
    }
    const bool automatico = a.tem(QStringLiteral("automatico"));
    const bool gravar = a.tem(QStringLiteral("gravar"));

    return comInstalacao(pastaConfig(a), err, [&](TDM& tdm) {
        AvisosComando avisosComando(out, err);
        AmbienteConfigREC amb;
        amb.conexao = &tdm.Conexao;
        amb.conexaoPCASP = &tdm.ConexaoPCASP;
        TdmConfigREC dm(amb);
        try {
            dm.iniciaForm();
        } catch (const ErroZomir& e) {
            err << textoTerminal(TfrmAppException::classificar(e).texto) << Qt::endl;
            return int(SaidaRecusada);
        }
        ConjuntoAlteravel& cds = dm.CdsConfigRec;
        const QString COD_TCE = QStringLiteral("COD_TCE");
        auto linha = [&](int i, const QString& codigo) {
            return QStringLiteral("%1  %2  %3  %4")
                .arg(cds.valor(i, QStringLiteral("FICHA")), 6)
                .arg(cds.valor(i, QStringLiteral("CODRE")), -13)
                .arg(codigo, -30)
                .arg(cds.valor(i, QStringLiteral("nomre")));
        };
        try {
            // The automatic relation runs after the import, so it acts on the records as the
            // import left them.
            if (!importar.isEmpty())
                dm.botaoImportar(importar);
            if (automatico)
                dm.botaoAutomatico();
        } catch (const ErroES& e) {
            err << textoTerminal(e.mensagem()) << Qt::endl << "Nada foi alterado." << Qt::endl;
            return int(SaidaRecusada);
        } catch (const ErroZomir& e) {
            err << textoTerminal(TfrmAppException::classificar(e).texto) << Qt::endl
                << "Nada foi alterado." << Qt::endl;
            return int(SaidaFalhou);
        }

        // With an import or --automatico only changed records are listed; with neither, every
        // record is listed with its current code.
        const bool acao = !importar.isEmpty() || automatico;
        out << QStringLiteral("%1  %2  %3  %4")
                   .arg(QStringLiteral("Ficha"), 6)
                   .arg(QStringLiteral("Código Receita"), -13)
                   .arg(QStringLiteral("Receita TCE"), -30)
                   .arg(QStringLiteral("Descrição da Receita"))
            << Qt::endl;
        int listadas = 0;
        for (int i = 0; i < cds.recordCount(); ++i) {
            if (cds.alterada(i)) {
                out << linha(i, entreAspas(cds.valorOriginal(i, COD_TCE)) + QStringLiteral(" -> ") +
                                    entreAspas(cds.valor(i, COD_TCE)))
                    << Qt::endl;
                ++listadas;
            } else if (!acao) {
                out << linha(i, cds.valor(i, COD_TCE)) << Qt::endl;
                ++listadas;
            }
        }
        // An action that changed nothing says so rather than printing a bare header.
        if (acao && listadas == 0)
            out << "Nenhuma alteração." << Qt::endl;

        // Runs whether or not --gravar is given; a failed export ends with 3 before anything is
        // saved.
        if (!exportar.isEmpty()) {
            try {
                dm.botaoExportar(exportar);
            } catch (const ErroZomir& e) {
                err << textoTerminal(e.mensagem()) << Qt::endl << "Nada foi gravado." << Qt::endl;
                return int(SaidaFalhou);
            }
        }
        // Saved through the data module's confirm action; a false result or an exception gives
        // status 3.
        return concluir(
            gravar, cds, [&] { return dm.botaoConfirmar(); }, avisosComando, out, err);
    });
}
