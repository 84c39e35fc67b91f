#!/usr/bin/env bash
# Runs a command with loopback stand-ins of the gallery's cloud table and object store, and
# tells it their addresses in BRV_TEST_DYNAMO_ENDPOINT and BRV_TEST_S3_ENDPOINT and the test
# key pair in BRV_TEST_ACCESS_KEY_ID and BRV_TEST_SECRET_ACCESS_KEY. Both servers
# hold their data in memory or in a temporary folder, and both stop when the command ends.
#   with-servers.sh <folder holding node_modules> <command> [arguments...]
# Exits 77 (a skipped test) when node or the packages are not installed: ./run test
# installs them.
set -uo pipefail
folder="$1"
modules="$folder/node_modules"
shift

skip() {
  echo "skipped: $1; ./run test installs the test servers (needs node and npm)"
  exit 77
}
command -v node >/dev/null 2>&1 || skip "node is not installed"
[ -f "$modules/dynalite/index.js" ] && [ -f "$modules/s3rver/bin/s3rver.js" ] ||
  skip "the npm packages dynalite and s3rver are not installed in $folder"

free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}
table_port=$(free_port)
store_port=$(free_port)
store_dir=$(mktemp -d)
pids=()
stop_servers() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$store_dir"
}
trap stop_servers EXIT

# Tables are usable at once, as the tests create theirs just before use.
node -e 'require(process.argv[1])({createTableMs: 0}).listen(+process.argv[2], "127.0.0.1")' \
  "$modules/dynalite" "$table_port" &
pids+=($!)
# The object store refuses a key id it does not know, so it is given one of the form the game
# accepts. It takes a wrong secret all the same: these servers do not prove a signature.
export BRV_TEST_ACCESS_KEY_ID="AKIALOOPBACKTEST0001"
export BRV_TEST_SECRET_ACCESS_KEY="bG9vcGJhY2t0ZXN0c2VjcmV0bG9vcGJhY2t0ZXN0"
node -e '
  const [modules, port, directory, keyId, secret] = process.argv.slice(1);
  const S3rver = require(modules + "/s3rver");
  require(modules + "/s3rver/lib/models/account").DUMMY_ACCOUNT.createKeyPair(keyId, secret);
  new S3rver({address: "127.0.0.1", port: +port, directory, silent: true}).run();' \
  "$modules" "$store_port" "$store_dir" "$BRV_TEST_ACCESS_KEY_ID" "$BRV_TEST_SECRET_ACCESS_KEY" &
pids+=($!)

listening() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
for _ in $(seq 100); do
  listening "$table_port" && listening "$store_port" && break
  sleep 0.1
done
listening "$table_port" && listening "$store_port" || { echo "the test servers did not start"; exit 1; }

export BRV_TEST_DYNAMO_ENDPOINT="http://127.0.0.1:$table_port"
export BRV_TEST_S3_ENDPOINT="http://127.0.0.1:$store_port"
"$@"
