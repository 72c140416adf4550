#pragma once
// The generation window's settings file ZOMIRPARAM.INI (section "ZOMIR"): the folder, the
// entity and month chosen, and the group boxes, kept between sessions of use.

#include <QMap>
#include <QString>

struct ParametrosGerar {
    QString caminho;           // CAMINHO: the output folder
    int entidade = 0;          // ENTIDADE: index of the entity list
    int referencia = -1;       // REFERENCIA: index of the month list
    bool vazio = false;        // VAZIO: "Gerar Arquivos sem Registros"
    bool ckOrcamento = true;   // CKORCA
    bool ckContabil = true;    // CKCONT
    bool ckJuridico = true;    // CKJURI
    bool ckExecucao = true;    // CKEXEC
    bool ckObras = true;       // CKOBRA
    // ULTIMOMES<entidade>: the last month generated for each entity, "AAAAMM" by entity code
    QMap<QString, QString> ultimosMeses;
};

// The file's name, in the workstation data folder.
inline QString nomeArquivoParametros()
{
    return QStringLiteral("ZOMIRPARAM.INI");
}

// Reads the settings; every key absent (or the file absent) keeps its default. Section and
// key names are matched without regard to case; an unreadable number keeps the default.
ParametrosGerar lerParametrosGerar(const QString& arquivo);

// Writes every key (booleans as 1 and 0), keeping the file's other sections and keys. The file
// is replaced whole or not at all; a failure throws ErroES with a Portuguese message.
void gravarParametrosGerar(const QString& arquivo, const ParametrosGerar& p);

// One value of an ini file (section and key matched without regard to case); empty when the
// file, the section or the key is absent. Used for the suite's per-user settings file.
QString lerValorIni(const QString& arquivo, const QString& secao, const QString& chave);
