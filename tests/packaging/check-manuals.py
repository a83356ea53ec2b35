#!/usr/bin/env python3
"""The manual pages and the shell completions describe the programs as their --help does: the
same velmora-cli commands, and for each program and command the same long options."""
import os
import re
import subprocess
import sys

bin_dir, man_dir, completions_dir = sys.argv[1:4]
environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", LANGUAGE="en", LC_ALL="C.UTF-8")
failures = []


def run(*arguments):
    done = subprocess.run(arguments, capture_output=True, text=True, env=environment, timeout=60)
    return done.stdout + done.stderr


def options(text):
    return set(re.findall(r"(?<![\w-])--[a-z][a-z-]*", text))


def roff_options(roff):
    # \-\- is how a manual page writes "--"
    return options(roff.replace("\\-", "-").replace("\\fB", " ").replace("\\fR", " ").replace("\\fI", " "))


def compare(what, documented, actual):
    if documented != actual:
        failures.append(f"{what}: documented {sorted(documented)}, the program has {sorted(actual)}")


def sections(roff, heading):
    """The text under each `.SS name` of the section `.SH heading`."""
    part = roff.split(f".SH {heading}\n", 1)[1].split("\n.SH ", 1)[0]
    found = {}
    for chunk in part.split(".SS ")[1:]:
        name, _, body = chunk.partition("\n")
        found[name.replace("\\-", "-").strip()] = body
    return found


cli = os.path.join(bin_dir, "velmora-cli")
usage = run(cli, "--help")
commands = set(re.findall(r"^  ([a-z][a-z-]*)  ", usage, re.M))
with open(os.path.join(man_dir, "velmora-cli.1"), encoding="utf-8") as file:
    cli_page = sections(file.read(), "COMMANDS")
compare("velmora-cli(1) commands", set(cli_page), commands)
with open(os.path.join(completions_dir, "velmora-cli.bash"), encoding="utf-8") as file:
    bash = file.read()
with open(os.path.join(completions_dir, "_velmora-cli"), encoding="utf-8") as file:
    zsh = file.read()
compare("bash completion commands", set(re.search(r'commands="([^"]*)"', bash).group(1).split()), commands)
compare("zsh completion commands", set(re.findall(r"^    '([a-z-]+):", zsh, re.M)), commands)
# The zsh completion defines once the option descriptions several commands share (`local at='--at[...]...'`).
zsh_shared = dict(re.findall(r"^local (\w+)=(.*)$", zsh, re.M))


def zsh_expanded(text):
    return re.sub(r"\$(\w+)", lambda use: zsh_shared.get(use.group(1), use.group(0)), text)



for command in sorted(commands):
    # Every command takes --help (it printed this), whether or not its text lists it.
    actual = options(run(cli, command, "--help")) | {"--help"}
    compare(f"velmora-cli(1) {command}", roff_options(cli_page.get(command, "")), actual)
    bash_case = re.search(r"^\s+(?:[a-z-]+ \| )*" + re.escape(command) + r"(?: \| [a-z-]+)*\) options=\"([^\"]*)\"",
                          bash, re.M)
    compare(f"bash completion {command}", set(bash_case.group(1).split()) if bash_case else set(), actual)
    zsh_case = re.search(r"^    (?:[a-z-]+\|)*" + re.escape(command) + r"(?:\|[a-z-]+)*\) (.*?);;", zsh, re.M | re.S)
    compare(f"zsh completion {command}", options(zsh_expanded(zsh_case.group(1))) if zsh_case else set(), actual)

with open(os.path.join(man_dir, "velmora.1"), encoding="utf-8") as file:
    page = file.read()
options_part = page.split(".SH OPTIONS\n", 1)[1].split("\n.SH ", 1)[0]
compare("velmora(1) options", roff_options(options_part), options(run(os.path.join(bin_dir, "velmora"), "--help")))

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
