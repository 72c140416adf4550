#pragma once
// Qt's own Brazilian Portuguese texts (file, folder, print and page dialogs, the print
// preview's tools, the standard buttons).

class QCoreApplication;

// Installs Qt's pt_BR translations from Qt's translations folder; false when they are not
// installed (Debian package qt6-translations-l10n), in which case Qt's texts stay in English.
bool carregarTraducoesQt(QCoreApplication& app);
