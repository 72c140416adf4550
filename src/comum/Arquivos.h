#pragma once
// Files the program writes: the reason of an input/output failure in Portuguese, and the one
// guarded way every file is written: never through a link, never over a device or over a file
// of another kind, whole under a temporary name, flushed to the disk, then renamed.

#include <QString>
#include <optional>

// The kinds of file the program writes. An existing file is replaced only by a file of its own
// kind: a validation log only over a validation log, an exchange file only over an exchange
// file, and so on; never over a database, a configuration of the suite or a data packet of
// another kind.
enum class TipoArquivo {
    LogErros,         // the validation log (a data packet with the log's fields)
    LogSQL,           // the query log of a run
    Relacionamento,   // the revenue settings exchange file (a data packet)
    Configuracao,     // a settings file of the program (INI text)
    RelatorioPDF,     // the printed validation log saved as PDF
    Remessa,          // a remittance file (text)
};

// "o log de erros", "o arquivo de relacionamento", ... (for messages).
QString nomeTipoArquivo(TipoArquivo tipo);

// Why `caminho` cannot receive a file of kind `tipo`, or nothing when it can. Refused: a
// symbolic link (also one that points nowhere), anything that is not a plain file (a folder, a
// device, a pipe), and an existing file that holds something else than a file of that kind. A
// file that holds nothing (empty, or a data packet without fields) has nothing to lose.
std::optional<QString> gravacaoRecusada(const QString& caminho, TipoArquivo tipo);

// "disco cheio", "permissão negada", ... for an error number of the system (errno); the
// system's own text for a number without a translation.
QString motivoErroES(int codigo);
// A message with operating-system errors as the C library words them in English ("Permission
// denied", "No space left on device", ...) in Portuguese, from the same table; the rest of the
// text (the path) stays as it is.
QString erroSistemaPt(const QString& texto);

// Gives the file `temporario` the name `destino`, replacing what is there (a symbolic link is
// replaced itself, never followed). On failure returns false and fills `motivo`.
bool renomearSobre(const QString& temporario, const QString& destino, QString* motivo = nullptr);

// Flushes what the system holds of an open file to the disk. False with `motivo` filled when
// the disk refuses it.
bool sincronizarDescritor(int descritor, QString* motivo = nullptr);

// Writes `conteudo` as the whole of the file `caminho` of kind `tipo`: refused as
// `gravacaoRecusada` says; otherwise under a temporary name beside it, made new (never through
// a link), flushed to the disk, checked again and renamed over the old file. A failed write
// leaves the old file as it was and no temporary behind. False with `motivo` filled on failure
// or refusal.
bool gravarArquivoCompleto(const QString& caminho, TipoArquivo tipo, const QByteArray& conteudo,
                           QString* motivo = nullptr);

// The same, throwing ErroES with "Não foi possível gravar o arquivo <caminho>: <motivo>".
void gravarArquivo(const QString& caminho, TipoArquivo tipo, const QByteArray& conteudo);
