#!/usr/bin/env bash
# Runs a few of the frame's statements on the demo database: $1 is orvalis-db, $2 the database.
set -euo pipefail
"$1" sql "$2" -e "select user \"USER\" from dual"
