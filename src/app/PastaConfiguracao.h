#pragma once
// Where the desktop program finds the management suite's TAVO.INI. In this order: the
// --config option, the ZOMIR_CONFIG environment variable, the program's own folder (as the
// suite's other modules do) and the folder the user chose the last time. When none of them
// holds the file, the user is told where it was looked for and how to point to it, and may
// choose the folder, which is remembered for the next start (started from the desktop's
// menu there is no --config).

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

struct LugarConfiguracao {
    QString pasta;
    QString origem;   // "--config", "ZOMIR_CONFIG", ...
};

// The places to look in, in order; `pedida` and `origemPedida` come from --config or ZOMIR_CONFIG.
QList<LugarConfiguracao> lugaresConfiguracao(const QString& pedida, const QString& origemPedida,
                                             const QString& pastaPrograma, const QString& lembrada);

// Whether `pasta` holds a TAVO.INI (any case of the name).
bool temTavoIni(const QString& pasta);

// The message shown when no place holds a TAVO.INI.
QString mensagemSemConfiguracao(const QList<LugarConfiguracao>& procurados);

// The folder of TAVO.INI, or an empty text when the user gave up. `escolherPasta` shows the
// folder chooser (starting at the given folder) and returns the folder chosen or "" on Cancel.
QString localizarConfiguracao(QList<LugarConfiguracao> lugares,
                              const std::function<QString(const QString&)>& escolherPasta);

// The folder chosen the last time, and remembering a new one (the user's settings of ZOMIR2018).
QString pastaConfiguracaoLembrada();
void lembrarPastaConfiguracao(const QString& pasta);

// The folder chooser of the program.
QString escolherPastaConfiguracao(const QString& inicial);
