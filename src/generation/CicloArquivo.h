#pragma once
// The life of one remittance file in a run, as the row walk drives it: whether its kind is
// requested (VerificaSeFazREM), creating it (Cria_Arquivo), its lines (GravaLinha), the walk's
// steps (Incrementa) and closing it (Fechar_Arquivo), or removing it when the run stops. Each
// step is told to the run's listener, which shows the file's row and bar.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class ArquivoRemessa;
class ClientDataSet;
class OuvinteExecucao;

class CicloArquivo {
public:
    // `cancelado` is read at every step: after Cancel nothing more is created or written.
    CicloArquivo(OuvinteExecucao& ouvinte, const bool& cancelado);
    ~CicloArquivo();
    CicloArquivo(const CicloArquivo&) = delete;
    CicloArquivo& operator=(const CicloArquivo&) = delete;

    // The run's output folder and the kinds it requests (names without ".REM", any case).
    void definirPedido(const QString& pasta, const QStringList& kinds);
    // The caption of the group being generated (shown in the file's row).
    void setGrupo(const QString& grupo) { m_grupo = grupo; }
    const QString& grupo() const { return m_grupo; }

    // The file about to be produced or being produced ("EMPENHO.REM"; the ArqREM of the walk).
    const QString& arquivoAtual() const { return m_arquivoAtual; }
    void setArquivoAtual(const QString& arquivo) { m_arquivoAtual = arquivo; }
    // The output folder, ending in a separator.
    QString getCaminho() const;

    // Whether the kind of the current file is requested (false after Cancel).
    bool VerificaSeFazREM();
    // Creates the current file when its kind is requested (false: not requested, or cancelled).
    bool Cria_Arquivo();
    void GravaLinha(const QString& Linha);
    // The walked dataset's next row; after Cancel the walk finds no further row.
    void Incrementa(ClientDataSet& ds);
    // Closes the file and reports it (lines, size, errors or warnings, no records).
    void Fechar_Arquivo();
    // Removes the file being written (still open, or one whose closing failed) and ends its row
    // with `situacao` ("Cancelado", an error); `descartado`, when given, runs between the two
    // (the run forgets the file's log entries). Nothing happens when no file's row is pending.
    void interromper(const QString& situacao, const std::function<void()>& descartado);

    bool aberto() const;
    // The temporary file of the file being written when the run ended, when it could not be
    // removed (a folder turned read-only); empty when nothing was left.
    QString parcialRestante() const;
    int linhasGravadas() const { return m_linhasGravadas; }
    // An entry of the validation log was made for the current file.
    void entradaRegistrada(bool advertencia);
    // The file's main query found rows.
    void temRegistros() { m_temRegistro = true; }

    // The lines of a file, counted as a text reader does.
    static int Quantaslin(const QString& NomeDoArquivo);

private:
    void esquecerContagem();

    OuvinteExecucao& m_ouvinte;
    const bool& m_cancelado;
    QString m_pasta;
    QStringList m_kinds;
    QString m_grupo;
    QString m_arquivoAtual;   // upper case with ".REM"
    std::unique_ptr<ArquivoRemessa> m_arquivo;
    bool m_pendente = false;   // a file was created and its row is not complete
    int m_linhasGravadas = 0;
    int m_errosDoArquivo = 0;
    bool m_arquivoComAdvertencia = false;   // the file's last entry was a warning
    bool m_temRegistro = false;
};
