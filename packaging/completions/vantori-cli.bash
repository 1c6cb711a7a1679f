# bash completion for vantori-cli                          -*- shell-script -*-
#
# Commands first, then the options; install offers bitmaps (any case of
# .bmp) and folders to descend into, set-base and --base offer folders. Needs nothing
# from the bash-completion package.

_vantori_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    local commands='install default restore list status find set-base make code'
    local options='--base --force --json --code -o --list-presets --quiet -q --help -h --version -v'

    # --base=DIR comes as "--base", "=", "DIR" where = breaks words.
    if [[ $cur == = && $prev == --base ]]; then
        cur= prev=--base
    elif [[ $prev == = ]] && ((COMP_CWORD > 1)) && [[ ${COMP_WORDS[COMP_CWORD - 2]} == --base ]]; then
        prev=--base
    fi
    if [[ $prev == --base ]]; then
        _vantori_cli_files "$cur" folders
        return 0
    fi
    # A code is typed or pasted; an output file may be any file.
    if [[ $prev == --code ]]; then
        COMPREPLY=()
        return 0
    fi
    if [[ $prev == -o ]]; then
        compopt -o filenames 2>/dev/null
        COMPREPLY=($(compgen -f -- "$cur"))
        return 0
    fi

    # The command already given, and what follows it.
    local i word command= given=0 code=0
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ $word == --base || $word == --code || $word == -o ]]; then
            [[ $word == --code ]] && code=1
            ((i++))
            [[ ${COMP_WORDS[i]} == = ]] && ((i++))
        elif [[ -n $command ]]; then
            [[ $word == -* ]] || ((given++))
        elif [[ $word != -* ]]; then
            command=$word
        fi
    done

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
    elif [[ -z $command ]]; then
        COMPREPLY=($(compgen -W "$commands" -- "$cur"))
    elif [[ $command == install || $command == code ]] && ((given == 0 && code == 0)); then
        _vantori_cli_files "$cur" bitmaps
    elif [[ $command == set-base ]] && ((given == 0)); then
        _vantori_cli_files "$cur" folders
    else
        COMPREPLY=()
    fi
    return 0
}

# _vantori_cli_files WORD folders|bitmaps: folders beginning with WORD, and
# with "bitmaps" the .bmp files too.
_vantori_cli_files()
{
    local name
    COMPREPLY=()
    # Quotes what it offers and marks folders, when run by completion.
    compopt -o filenames 2>/dev/null
    while IFS= read -r name; do
        COMPREPLY+=("$name")
    done < <(compgen -d -- "$1")
    [[ $2 == bitmaps ]] || return 0
    while IFS= read -r name; do
        [[ -f $name && ${name,,} == *.bmp ]] && COMPREPLY+=("$name")
    done < <(compgen -f -- "$1")
    return 0
}

complete -F _vantori_cli vantori-cli
