#pragma once
// Where the desktop program keeps LOG_ERROS.XML: the program's folder when the user can write
// there (as the suite always did), otherwise the user's own data folder, so that a user without
// write access to the installation can still generate.

#include <QString>

// The folder (without a trailing separator); `pastaUsuario` empty means the per-user data
// folder of the platform. The per-user folder is created when it is chosen.
QString pastaLogErros(const QString& pastaPrograma, const QString& pastaUsuario = {});

// The log of the last run the window made: it lives in the run's output folder, and a copy is
// kept in the log folder of the program (what "Log de Erros" opens when the output folder is
// gone). The user's settings remember where the run's own file is.
void lembrarUltimoLog(const QString& arquivo);
// The last run's log in its output folder; empty when none is remembered or it is gone.
QString ultimoLogLembrado();
