# fish completion for vantori-cli: the commands, their options, bitmaps for
# install and folders for set-base and --base.

set -l commands install default restore status find set-base

complete -c vantori-cli -f
complete -c vantori-cli -n "not __fish_seen_subcommand_from $commands" -a install -d "Install the bitmap FILE as the game's crosshair"
complete -c vantori-cli -n "not __fish_seen_subcommand_from $commands" -a default -d "Remove the installed crosshair"
complete -c vantori-cli -n "not __fish_seen_subcommand_from $commands" -a restore -d "Put back the crosshair last replaced or removed"
complete -c vantori-cli -n "not __fish_seen_subcommand_from $commands" -a status -d "Show the base folder and the installed crosshair"
complete -c vantori-cli -n "not __fish_seen_subcommand_from $commands" -a find -d "List the Tribes installations found"
complete -c vantori-cli -n "not __fish_seen_subcommand_from $commands" -a set-base -d "Save DIR as the base folder"
complete -c vantori-cli -n "__fish_seen_subcommand_from set-base" -a "(__fish_complete_directories)"
complete -c vantori-cli -n "__fish_seen_subcommand_from install" -k -a "(__fish_complete_suffix .bmp .BMP; __fish_complete_directories)"

complete -c vantori-cli -l base -x -a "(__fish_complete_directories)" -d "Use DIR as the Tribes base folder"
complete -c vantori-cli -l force -d "install: install FILE even when the game cannot read it"
complete -c vantori-cli -l json -d "status: print a JSON object in place of the text"
complete -c vantori-cli -s q -l quiet -d "Print nothing but errors"
complete -c vantori-cli -s h -l help -d "Show the commands and options"
complete -c vantori-cli -s v -l version -d "Show the version"
