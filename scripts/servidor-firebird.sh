#!/usr/bin/env bash
# A Firebird server on this machine for the tests of server mode (test_servidor).
#
#   scripts/servidor-firebird.sh iniciar   installs the server when missing, starts it on
#                                          localhost:3050 unless one already answers there,
#                                          creates (or resets) the tests' database user and
#                                          writes the state file the tests read
#   scripts/servidor-firebird.sh parar     removes the tests' user, ends the server only if this
#                                          script started it (by its process id) and removes
#                                          the state file
#
# Environment (all optional):
#   ZOMIR_SERVIDOR_ESTADO   state file (default /tmp/zomir-servidor-firebird.env; the tests look
#                           there unless built with another ZOMIR_SERVIDOR_ESTADO)
#   ZOMIR_SERVIDOR_USUARIO  the tests' database user (default ZOMIR_TESTE)
#   ZOMIR_SERVIDOR_SENHA    its password (default zomir-teste)
#
# The tests' user is a user of its own, not the suite's GIRTAVO8: on a machine whose server
# already serves the suite, resetting GIRTAVO8's password would lock the suite out.
# The SYSDBA password is read from the file the package keeps and never goes on a command line.
set -euo pipefail

# The name the package's firebird.conf binds to (RemoteBindAddress = localhost): 127.0.0.1 or ::1,
# whichever the machine resolves it to first.
HOST=localhost
PORTA=3050   # the server's default port (RemoteServicePort of firebird.conf)
ESTADO="${ZOMIR_SERVIDOR_ESTADO:-/tmp/zomir-servidor-firebird.env}"
USUARIO="${ZOMIR_SERVIDOR_USUARIO:-ZOMIR_TESTE}"
SENHA="${ZOMIR_SERVIDOR_SENHA:-zomir-teste}"
LOG="${ESTADO%.env}.log"
SERVIDOR=/usr/sbin/firebird
ARQ_SYSDBA=/etc/firebird/3.0/SYSDBA.password
ESPERA=20   # seconds for the server to answer

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

# The server this run started: ended again when "iniciar" fails after starting it, so that no
# server is left behind without a state file that names it.
PID_NOVO=""
ao_sair() {
  local rc=$?
  if [ "$rc" -ne 0 ] && [ -n "$PID_NOVO" ] && vivo "$PID_NOVO"; then
    $SUDO kill "$PID_NOVO" 2>/dev/null || true
    echo "servidor-firebird: o servidor iniciado (processo $PID_NOVO) foi encerrado." >&2
  fi
}
trap ao_sair EXIT

falha() {
  echo "servidor-firebird: $*" >&2
  exit 1
}

# True when the process `pid` exists (also when it belongs to another account).
vivo() {
  ps -p "$1" >/dev/null 2>&1
}

# True when something accepts connections on HOST:PORTA.
responde() {
  timeout 2 bash -c "exec 3<>/dev/tcp/$HOST/$PORTA" 2>/dev/null
}

# True when the process `pid` is alive and is a Firebird server (or the sudo that runs one).
eh_servidor() {
  local pid="$1" nome
  [ -n "$pid" ] || return 1
  nome="$(ps -o comm= -p "$pid" 2>/dev/null || true)"
  [ "$nome" = "firebird" ] || [ "$nome" = "sudo" ]
}

# A value of the state file.
valor_estado() {
  [ -f "$ESTADO" ] || return 0
  sed -n "s/^$1=//p" "$ESTADO" | head -n 1
}

# Text for a quoted SQL literal.
literal_sql() {
  printf '%s' "${1//\'/\'\'}"
}

instalar() {
  # netbase gives /etc/services, where the server looks up its port (gds_db).
  local pacotes=(firebird3.0-server firebird3.0-utils netbase procps) faltam=() p
  for p in "${pacotes[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltam+=("$p")
  done
  [ ${#faltam[@]} -eq 0 ] && return 0
  echo "Instalando pacotes: ${faltam[*]}"
  # The package may try to start its service: that is fine, an answering server is used as is.
  if ! $SUDO apt-get update -qq || \
     ! DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${faltam[@]}"; then
    falha "não foi possível instalar ${faltam[*]} (apt-get falhou; veja as mensagens acima)."
  fi
  [ -x "$SERVIDOR" ] || falha "o pacote firebird3.0-server foi instalado, mas $SERVIDOR não existe."
}

# The SYSDBA password the package keeps (ISC_PASSWORD=...).
senha_sysdba() {
  local texto
  texto="$($SUDO cat "$ARQ_SYSDBA" 2>/dev/null)" ||
    falha "não foi possível ler a senha do SYSDBA em $ARQ_SYSDBA (é preciso ser root)."
  texto="$(printf '%s\n' "$texto" | sed -n 's/^ISC_PASSWORD=//p' | head -n 1)"
  texto="${texto%\"}"
  texto="${texto#\"}"
  [ -n "$texto" ] || falha "o arquivo $ARQ_SYSDBA não contém a senha do SYSDBA (ISC_PASSWORD)."
  printf '%s' "$texto"
}

# Runs the statements `sql` as SYSDBA on a scratch database made through the server
# (CREATE/ALTER/DROP USER need an attachment; the server's own security database refuses
# remote attachments). The scratch database is dropped at the end.
como_sysdba() {
  local sql="$1" sysdba tmp saida
  sysdba="$(senha_sysdba)"
  tmp="$(mktemp -d /tmp/zomir-sysdba.XXXXXX)"
  # The server may run under its own account: it must be able to create the file.
  chmod 0777 "$tmp"
  saida="$(isql-fb -q 2>&1 <<SQL
SET BAIL ON;
CREATE DATABASE '$HOST/$PORTA:$tmp/usuarios.fdb' USER 'SYSDBA' PASSWORD '$(literal_sql "$sysdba")';
$sql
COMMIT;
DROP DATABASE;
SQL
)" || { rm -rf "$tmp"; falha "o servidor recusou os comandos do SYSDBA: $saida"; }
  rm -rf "$tmp"
}

iniciar() {
  # The user name goes into SQL as an identifier and both values into the state file's lines.
  [[ "$USUARIO" =~ ^[A-Za-z][A-Za-z0-9_]{0,30}$ ]] ||
    falha "nome de usuário inválido em ZOMIR_SERVIDOR_USUARIO: use letras, dígitos e _ (até 31)."
  [[ -n "$SENHA" && "$SENHA" != *$'\n'* ]] ||
    falha "senha inválida em ZOMIR_SERVIDOR_SENHA: informe uma senha numa linha só."
  command -v timeout >/dev/null || falha "falta o programa timeout (pacote coreutils)."
  instalar
  command -v isql-fb >/dev/null || falha "falta o programa isql-fb (pacote firebird3.0-utils)."

  # A server this script started earlier and that still runs stays ours.
  local pid="" anterior
  anterior="$(valor_estado ZOMIR_SERVIDOR_PID)"

  if responde; then
    if eh_servidor "$anterior"; then
      pid="$anterior"
      echo "Servidor Firebird já em execução em $HOST:$PORTA (iniciado antes por este script, processo $pid)."
    else
      echo "Servidor Firebird já em execução em $HOST:$PORTA; será usado como está."
    fi
  else
    [ -x "$SERVIDOR" ] || falha "$SERVIDOR não existe (pacote firebird3.0-server)."
    mkdir -p "$(dirname "$LOG")"
    echo "Iniciando $SERVIDOR em $HOST:$PORTA (registro em $LOG)..."
    # In a session of its own, so that signals meant for the caller's terminal do not end it.
    # No "-p": with it the server listens on every interface, ignoring RemoteBindAddress
    # (localhost in the package's firebird.conf); without it, on the loopback address only.
    $SUDO setsid "$SERVIDOR" >>"$LOG" 2>&1 </dev/null &
    pid=$!
    PID_NOVO=$pid
    local inicio=$SECONDS
    until responde; do
      if ! vivo "$pid"; then
        # The package's own service may have been starting meanwhile and taken the port.
        sleep 1
        if responde; then
          echo "Outro servidor Firebird passou a responder em $HOST:$PORTA; será usado como está."
          pid=""
          PID_NOVO=""
          break
        fi
        falha "o servidor terminou logo após iniciar. Últimas linhas de $LOG e do registro do Firebird:
$(tail -n 20 "$LOG" 2>/dev/null)
$(tail -n 20 /var/log/firebird/firebird3.0.log 2>/dev/null)"
      fi
      if [ $((SECONDS - inicio)) -ge "$ESPERA" ]; then
        falha "o servidor não respondeu em $HOST:$PORTA em $ESPERA s. Últimas linhas de $LOG:
$(tail -n 20 "$LOG" 2>/dev/null)"
      fi
      sleep 0.2
    done
    if [ -n "$pid" ]; then
      echo "Servidor respondendo em $HOST:$PORTA após $((SECONDS - inicio)) s (processo $pid)."
    fi
  fi

  como_sysdba "CREATE OR ALTER USER $USUARIO PASSWORD '$(literal_sql "$SENHA")';"
  echo "Usuário $USUARIO pronto no servidor."

  # Written whole and then moved into place; readable by its owner only (it holds the
  # password of the tests' user).
  mkdir -p "$(dirname "$ESTADO")"
  local novo
  novo="$(mktemp "$ESTADO.XXXXXX")"
  chmod 0600 "$novo"
  cat >"$novo" <<EOF
ZOMIR_SERVIDOR_HOST=$HOST
ZOMIR_SERVIDOR_PORTA=$PORTA
ZOMIR_SERVIDOR_USUARIO=$USUARIO
ZOMIR_SERVIDOR_SENHA=$SENHA
ZOMIR_SERVIDOR_PID=$pid
EOF
  mv -f "$novo" "$ESTADO"
  PID_NOVO=""
  echo "Estado gravado em $ESTADO."
}

parar() {
  if [ ! -f "$ESTADO" ]; then
    echo "Nada a parar: $ESTADO não existe."
    return 0
  fi
  local pid usuario
  pid="$(valor_estado ZOMIR_SERVIDOR_PID)"
  usuario="$(valor_estado ZOMIR_SERVIDOR_USUARIO)"

  # The tests' user goes away with the tests (best effort: the server may be gone already).
  if [[ "$usuario" =~ ^[A-Za-z][A-Za-z0-9_]{0,30}$ ]] && responde; then
    ( como_sysdba "DROP USER $usuario;" ) >/dev/null 2>&1 || echo "Aviso: não foi possível remover o usuário $usuario." >&2
  fi

  if [ -z "$pid" ]; then
    echo "O servidor em $HOST:$PORTA não foi iniciado por este script: continua em execução."
  elif eh_servidor "$pid"; then
    $SUDO kill "$pid" 2>/dev/null || true
    local limite=$((SECONDS + 10))
    while vivo "$pid" && [ "$SECONDS" -lt "$limite" ]; do
      sleep 0.2
    done
    if vivo "$pid"; then
      $SUDO kill -KILL "$pid" 2>/dev/null || true
      echo "Servidor Firebird (processo $pid) não terminou em 10 s: encerrado à força." >&2
    else
      echo "Servidor Firebird (processo $pid) encerrado."
    fi
  else
    echo "O processo $pid não é mais o servidor Firebird: nada a encerrar."
  fi
  rm -f "$ESTADO"
  # The server's own output is kept only when it said something.
  [ -s "$LOG" ] || rm -f "$LOG"
}

case "${1:-}" in
  iniciar) iniciar ;;
  parar) parar ;;
  *)
    echo "Uso: $0 iniciar|parar" >&2
    exit 2
    ;;
esac
