#!/bin/bash
# Runs the game with the player's usual data folder moved to a new empty folder, which must
# still be empty afterwards: a debug scene without --data-dir plays in a temporary folder.
#   keeps-player-folder.sh GAME ARGS...
set -u
game=$1
shift
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
XDG_DATA_HOME="$home" "$game" "$@" || exit 1
if [ -n "$(ls -A "$home")" ]; then
    echo "the run wrote into the player's data folder:"
    find "$home"
    exit 1
fi
