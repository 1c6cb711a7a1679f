# fish completion for vantori-cli: the commands, their options, bitmaps for
# install and folders for set-base and --base; nothing after install's FILE
# or set-base's DIR.

set -l commands install default restore list status find set-base make code

# True while the line holds the command $argv[1] and nothing after it yet
# but options (--base's DIR among them): its one argument is still to come.
function __vantori_cli_wants_argument_of
    set -l tokens (commandline -opc)
    set -e tokens[1]
    set -l command
    set -l given 0
    set -l skip 0
    for token in $tokens
        if test $skip -eq 1
            set skip 0
        else if contains -- "$token" --base --code -o
            set skip 1
        else if string match -q -- '-*' $token
            continue
        else if test -z "$command"
            set command $token
        else
            set given (math $given + 1)
        end
    end
    test "$command" = "$argv[1]"; and test $given -eq 0
end

complete -c vantori-cli -f
complete -c vantori-cli -n "not __fish_seen_subcommand_from $commands" -a install -d "Install the bitmap FILE as the game's crosshair"
complete -c vantori-cli -n "not __fish_seen_subcommand_from $commands" -a default -d "Remove the installed crosshair"
complete -c vantori-cli -n "not __fish_seen_subcommand_from $commands" -a restore -d "Put back the crosshair last replaced or removed, or number N"
complete -c vantori-cli -n "not __fish_seen_subcommand_from $commands" -a list -d "List the base folder's kept crosshairs"
complete -c vantori-cli -n "not __fish_seen_subcommand_from $commands" -a status -d "Show the base folder and the installed crosshair"
complete -c vantori-cli -n "not __fish_seen_subcommand_from $commands" -a find -d "List the Tribes installations found"
complete -c vantori-cli -n "not __fish_seen_subcommand_from $commands" -a set-base -d "Save DIR as the base folder"
complete -c vantori-cli -n "not __fish_seen_subcommand_from $commands" -a make -d "Write the crosshair a designer code draws"
complete -c vantori-cli -n "not __fish_seen_subcommand_from $commands" -a code -d "Print the code kept in a designer's bitmap"
complete -c vantori-cli -n "__vantori_cli_wants_argument_of set-base" -a "(__fish_complete_directories)"
complete -c vantori-cli -n "__vantori_cli_wants_argument_of code" -k -a "(__fish_complete_suffix .bmp .BMP; __fish_complete_directories)"
complete -c vantori-cli -n "__vantori_cli_wants_argument_of install" -k -a "(__fish_complete_suffix .bmp .BMP; __fish_complete_directories)"

complete -c vantori-cli -l base -x -a "(__fish_complete_directories)" -d "Use DIR as the Tribes base folder"
complete -c vantori-cli -l force -d "install: install FILE even when the game cannot read it"
complete -c vantori-cli -l json -d "status, list, find: print a JSON object in place of the text"
complete -c vantori-cli -l code -x -d "install: install the crosshair CODE draws"
complete -c vantori-cli -s o -r -F -d "make: write to FILE; - is the standard output"
complete -c vantori-cli -l list-presets -d "make: list the designer's presets and their codes"
complete -c vantori-cli -s q -l quiet -d "Print nothing but errors"
complete -c vantori-cli -s h -l help -d "Show the commands and options"
complete -c vantori-cli -s v -l version -d "Show the version"
