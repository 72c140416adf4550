/*
 * Installs Qt's own pt_BR texts on the application; the translator is owned by the application, so
 * it lasts as long as the application does.
 */
#include "app/Traducoes.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool carregarTraducoesQt(QCoreApplication& app)
{
    auto* traducao = new QTranslator(&app);
    if (!traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // The translator that failed to load is freed at once.
        delete traducao;
        return false;
    }
    QCoreApplication::installTranslator(traducao);
    return true;
}
