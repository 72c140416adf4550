#pragma once
// Small text utilities applied to values before they are formatted into fields.

#include <QString>

QString ZeroEsquerda(const QString& texto, int n);
QString Vazio(const QString& texto, int n);
QString TiraEnter(const QString& texto);
QString OnlyDigit(const QString& texto);
QString pegaNumero(const QString& texto);
bool IsDigit(const QString& c);
QString StrZero(const QString& texto, int n);
QString Replic(int count, QChar c);
QString Right(const QString& texto, int n);
QString Upper(const QString& texto);
bool Empty(const QString& texto);
QString IifStr(bool condicao, const QString& a, const QString& b);
QString PegaDia(const QString& mes, const QString& ano);
bool AnoBiSexto(int ano);
// Upper-casing that changes only the letters a to z (error texts, kind names).
QString UpperAscii(const QString& texto);
// The text as one field of a record line can hold it: control characters (below 32, 127 and
// 128 to 159) removed, and a character outside the Basic Multilingual Plane (or half of one)
// written as "?", so that every character is one column of the line.
QString SemControles(const QString& texto);
// A run's time so far as a clock: "0:07", "12:30", "1:02:03".
QString TempoDecorrido(qint64 milissegundos);
// The whole run's progress line: "3 de 45 tipos concluídos - 0:07".
QString ProgressoGeral(int concluidos, int total, qint64 milissegundos);
// The text as a screen may show it (terminal, grid, list): every control character made
// visible instead of acting on the screen. Characters below 32 and 127 in caret notation
// ("^[" for escape, "^M" for a carriage return, "^?" for 127); 128 to 159 and the characters
// that reorder text (U+202A to U+202E, U+2066 to U+2069) and the line and paragraph separators
// as "<U+009B>". Every other character is kept.
QString TextoVisivel(const QString& texto);

// The subfolder of an entity as the entity list names it ("001 - CÂMARA MUNICIPAL"): its
// number and name in letters, digits and underscores only ("001_CAMARA_MUNICIPAL"), a name
// every file system accepts. Every run of every entity names it so.
QString pastaDaEntidade(const QString& entrada);
