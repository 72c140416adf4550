#pragma once
// The kinds of message box the program shows (the icon and buttons a message carries).

enum class TipoMensagem { Advertencia, Erro, Informacao, Confirmacao };
