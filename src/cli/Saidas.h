#pragma once
// The files the command line writes besides the remittance files (the validation log of
// --log and the query log of --sql): a path that would destroy another file is refused.

#include <QString>
#include <optional>

enum class TipoSaida { LogErros, LogSQL };

// Why `caminho` cannot receive an output of kind `tipo`, or nothing when it can: what
// `gravacaoRecusada` refuses (a link, anything but a plain file, a file of another kind), and a
// remittance file name of the run's output folder `pastaSaida`.
std::optional<QString> saidaRecusada(const QString& caminho, TipoSaida tipo, const QString& pastaSaida);
