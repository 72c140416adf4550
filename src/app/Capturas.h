#pragma once
// The screenshots of the documentation: the program drives itself over an installation and
// saves pictures of its windows and the first page of the printed log. Reached through a
// hidden command-line option; message boxes are answered with OK and listed on the output.

#include <QString>

class TFrmPrincipal;

// Saves principal.png, gerar.png, log-erros.png, relatorio-log.pdf, entidades.png, receitas.png
// and pesquisa-receita.png into `pasta`; the remittance
// files of the run go to `pasta`/remessas. Returns 0 when every picture was saved.
int executarCapturas(TFrmPrincipal& principal, const QString& pasta);
