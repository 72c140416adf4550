# bash completion for zomir: commands, options, group names and file kinds.
# Installed as share/bash-completion/completions/zomir (loaded on demand by bash-completion), or
# loaded by hand: source zomir.bash

_zomir_lista() {   # completes the last item of a comma-separated list from the words given
  local atual="$1"; shift
  local antes="" ultimo="$atual"
  if [[ "$atual" == *,* ]]; then
    antes="${atual%,*},"
    ultimo="${atual##*,}"
  fi
  local palavra
  COMPREPLY=()
  for palavra in "$@"; do
    [[ "$palavra" == "${ultimo^^}"* ]] && COMPREPLY+=("$antes$palavra")
  done
  compopt -o nospace 2>/dev/null
}

_zomir() {
  local cur prev comando
  COMPREPLY=()
  cur="${COMP_WORDS[COMP_CWORD]}"
  prev="${COMP_WORDS[COMP_CWORD-1]}"
  comando="${COMP_WORDS[1]}"
  local comandos="gerar verificar relatorio comparar demo tipos entidades receitas --help --version"

  if [ "$COMP_CWORD" -eq 1 ]; then
    COMPREPLY=($(compgen -W "$comandos" -- "$cur"))
    return 0
  fi

  case "$prev" in
    --config|--pasta|--pdf)
      COMPREPLY=($(compgen -d -- "$cur"))
      [ "$prev" = --pdf ] && COMPREPLY+=($(compgen -f -X '!*.pdf' -- "$cur"))
      return 0 ;;
    --log|--sql|--importar|--exportar)
      COMPREPLY=($(compgen -f -- "$cur"))
      return 0 ;;
    --entidade)
      COMPREPLY=($(compgen -W "todas" -- "$cur"))
      return 0 ;;
    --mes)
      COMPREPLY=($(compgen -W "01 02 03 04 05 06 07 08 09 10 11 12" -- "$cur"))
      return 0 ;;
    --grupos)
      _zomir_lista "$cur" ORCAMENTO CONTABIL EXECUCAO JURIDICO OBRAS
      return 0 ;;
    --arquivos)
      # the kinds as this build knows them
      local tipos
      tipos=$("${COMP_WORDS[0]}" tipos 2>/dev/null | awk 'NR > 1 && $1 ~ /^[A-Z]/ { print $1 }')
      _zomir_lista "$cur" $tipos
      return 0 ;;
    --porte)
      COMPREPLY=($(compgen -W "cidade capital" -- "$cur"))
      return 0 ;;
    --ano|--escala|--simultaneas|--unidade)
      return 0 ;;
  esac

  local opcoes=""
  case "$comando" in
    gerar) opcoes="--config --entidade --mes --pasta --grupos --arquivos --log --sql --simultaneas --help" ;;
    verificar) opcoes="--resumo --erros --help" ;;
    comparar) opcoes="--help" ;;
    relatorio) opcoes="--pdf --config --help" ;;
    demo) opcoes="--ano --vazia --escala --porte --lote-a-lote --help" ;;
    entidades) opcoes="--config --unidade --gravar --help" ;;
    receitas) opcoes="--config --importar --automatico --exportar --gravar --help" ;;
    tipos) opcoes="--help" ;;
  esac
  if [[ "$cur" == -* ]]; then
    COMPREPLY=($(compgen -W "$opcoes" -- "$cur"))
    return 0
  fi
  case "$comando" in
    verificar|comparar|demo) COMPREPLY=($(compgen -d -- "$cur")) ;;
    relatorio) COMPREPLY=($(compgen -d -- "$cur") $(compgen -f -X '!*.[Xx][Mm][Ll]' -- "$cur")) ;;
  esac
  return 0
}
complete -F _zomir zomir
