# bash completion for velmora-cli: its commands, then the options of the command given.
_velmora_cli()
{
    local current=${COMP_WORDS[COMP_CWORD]} previous=${COMP_WORDS[COMP_CWORD - 1]}
    local commands="check-clock check-update find name now report target tonight watch"
    if ((COMP_CWORD == 1)); then
        COMPREPLY=($(compgen -W "$commands --help" -- "$current"))
        return
    fi
    case $previous in
        --at | --geocoder | --latitude | --longitude | --name | --own-server | --recent | --samples | --server | \
            --site-base | --elevation | --ra | --dec | --resolver) return ;;
        --body)
            COMPREPLY=($(compgen -W "sun moon mercury venus mars jupiter saturn uranus neptune" -- "$current"))
            return
            ;;
    esac
    local options
    case ${COMP_WORDS[1]} in
        now) options="--longitude --at --apparent --json --help" ;;
        find | name) options="--geocoder --help" ;;
        check-clock) options="--server --own-server --samples --json --help" ;;
        check-update) options="--site-base --json --help" ;;
        report) options="--name --latitude --longitude --recent --at --apparent --check-clock --server --help" ;;
        target) options="--latitude --longitude --elevation --at --ra --dec --body --name --resolver --json --help" ;;
        tonight) options="--latitude --longitude --elevation --at --json --help" ;;
        watch) options="--name --latitude --longitude --recent --apparent --help" ;;
        *) return ;;
    esac
    COMPREPLY=($(compgen -W "$options" -- "$current"))
}
complete -F _velmora_cli velmora-cli
