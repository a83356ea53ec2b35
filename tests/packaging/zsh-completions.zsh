# Prints, one a line, what zsh's completion offers after the words typed, as a user pressing Tab
# would see them:  zsh -f zsh-completions.zsh COMPLETIONS_DIR 'velmora-cli now --'
zmodload zsh/zpty
zpty z zsh -f -i
zpty -w z "PROMPT=''; fpath=(${(q)1} \$fpath); autoload -U compinit; compinit -u"
zpty -w z 'compadd () {
    if [[ ${@[1,(i)(-|--)]} == *-(O|A|D)\ * ]]; then builtin compadd "$@"; return $?; fi
    typeset -a hits; builtin compadd -A hits "$@"
    (( $#hits )) && print -l -- "<""offer>"${^hits}
}'
zpty -w z 'zle -C {,,}complete-word; complete-word () { unset "compstate[vared]"; _main_complete "$@" }'
zpty -w z 'bindkey "^I" complete-word; end-marker () { print -n "<""end>" }; zle -N end-marker; bindkey "^X" end-marker'
zpty -n -w z "$2"$'\t\C-x'
typeset -i waited=0
while (( waited < 200 )); do
    if zpty -r -t z line; then
        [[ $line == *'<end>'* ]] && break
        [[ $line == *'<offer>'* ]] && print -r -- ${${line##*<offer>}%%$'\r'*}
    else
        sleep 0.05; (( waited++ ))
    fi
done
zpty -d z
