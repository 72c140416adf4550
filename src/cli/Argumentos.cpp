/*
 * Splits a command line into positional words and named options, and refuses repeated or unknown
 * options and values in the wrong place. `ler` fills the caller's `Argumentos` in place and stops
 * at the first problem with an error text, so after a refusal `saida` may still hold what was read
 * before it. `lerArgumentosDoComando` wraps `ler` with the help handling every subcommand shares:
 * it adds "help" to the flags and looks for "-h" before parsing. It returns an exit status when
 * the command ends there, and nothing when the caller should go on.
 */
#include "cli/Argumentos.h"

#include "cli/Gerar.h"

std::optional<QString> Argumentos::ler(const QStringList& args, const QStringList& comValor, const QStringList& flags,
                                       Argumentos& saida)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        // Anything not starting with "--" is positional, including single-dash words such as "-h"
        // and a lone "-".
        if (!a.startsWith(QLatin1String("--"))) {
            saida.posicionais << a;
            continue;
        }
        QString nome = a.mid(2);
        QString valor;
        bool temValor = false;
        // Only the first '=' splits: "--a=b=c" gives name "a" and value "b=c"; "--a=" gives an
        // empty value that still counts as given.
        const int igual = nome.indexOf(QLatin1Char('='));
        if (igual >= 0) {
            valor = nome.mid(igual + 1);
            nome = nome.left(igual);
            temValor = true;
        }
        // A known name already stored is a repeat whatever form each use took, so "--x 1 --x=2" is
        // refused.
        if ((flags.contains(nome) || comValor.contains(nome)) && saida.opcoes.contains(nome))
            return QStringLiteral("A opção --%1 foi informada mais de uma vez.").arg(nome);
        if (flags.contains(nome)) {
            if (temValor)
                return QStringLiteral("A opção --%1 não recebe valor.").arg(nome);
            saida.opcoes[nome] = QString();
        } else if (comValor.contains(nome)) {
            if (!temValor) {
                if (i + 1 >= args.size())
                    return QStringLiteral("A opção --%1 precisa de um valor.").arg(nome);
                // The next word is taken as the value even if it starts with "--": "--pasta
                // --help" sets pasta to "--help".
                valor = args.at(++i);
            }
            saida.opcoes[nome] = valor;
        } else {
            return QStringLiteral("Opção desconhecida: %1").arg(a);
        }
    }
    return std::nullopt;
}

std::optional<int> lerArgumentosDoComando(const QStringList& args, const char* comando, const char* ajuda,
                                          const QStringList& comValor, const QStringList& flags, Argumentos& saida,
                                          QTextStream& out, QTextStream& err)
{
    // Checked on the raw list before parsing, so "-h" also works beside arguments that would be
    // refused, and also when it is given as an option's value.
    if (args.contains(QLatin1String("-h"))) {
        out << ajuda;
        return 0;
    }
    if (auto erro = Argumentos::ler(args, comValor, QStringList{QStringLiteral("help")} + flags, saida)) {
        err << *erro << " (veja: zomir " << comando << " --help)" << Qt::endl;
        return SaidaRecusada;
    }
    // Reached only after a successful parse, so a parse error is reported instead of the help.
    if (saida.tem(QStringLiteral("help"))) {
        out << ajuda;
        return 0;
    }
    return std::nullopt;
}
