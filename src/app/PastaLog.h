#pragma once
// Where the desktop program keeps LOG_ERROS.XML: the program's folder when the user can write
// there (as the suite always did), otherwise the user's own data folder, so that a user without
// write access to the installation can still generate.

#include <QString>

// The folder (without a trailing separator); `pastaUsuario` empty means the per-user data
// folder of the platform. The per-user folder is created when it is chosen.
QString pastaLogErros(const QString& pastaPrograma, const QString& pastaUsuario = {});
