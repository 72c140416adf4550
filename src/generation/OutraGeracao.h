#pragma once
// Whether an output folder holds the files of another run: the log a run leaves next to its
// files (LOG_ERROS.XML) names the entity and the reference month it was made for.

#include <QString>
#include <optional>

// What the log `arquivoLog` says of its run ("ENTIDADE: 001 - PREFEITURA ...     MÊS DE
// REFERÊNCIA: 02 - Fevereiro/2018") when that run was of another entity (by code), another
// month or another fiscal year than `entidade`, `mes` and `exercicio`; nothing when the file is
// absent, unreadable, does not know its run, or is of this same run.
std::optional<QString> outraGeracaoNoLog(const QString& arquivoLog, const QString& entidade, int mes,
                                         const QString& exercicio);
