#!/usr/bin/env bash
# A one-node Slurm cluster on this machine, for the tests of scripts/batch-slurm.sh:
#
#   tests/slurm/cluster.sh start DIR   installs munge and Slurm when missing, starts munged,
#                                      slurmctld and slurmd with a configuration generated in DIR
#                                      and waits until the node is idle
#   tests/slurm/cluster.sh stop DIR    cancels every job and stops the three daemons
#
# Everything the daemons write (key, sockets, state, logs) stays in DIR. The clients find the
# cluster through SLURM_CONF=DIR/slurm.conf. MaxArraySize is small (SLURM_MAX_ARRAY_SIZE, default 4)
# so that a test can exercise the splitting of a large array. Exits 77 when the cluster cannot be
# started here (the reason on stderr), so that a caller can tell that from a failure.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"

command="${1:-}"
dir="${2:-}"
if [ -z "$dir" ] || { [ "$command" != start ] && [ "$command" != stop ]; }; then
    echo "Použití: $0 start|stop SLOŽKA" >&2
    exit 2
fi
mkdir -p "$dir"
dir="$(cd "$dir" && pwd)"
export SLURM_CONF="$dir/slurm.conf"

stop_daemon() {
    local pid_file="$1"
    [ -s "$pid_file" ] || return 0
    local pid
    pid="$(cat "$pid_file")"
    kill "$pid" 2>/dev/null || return 0
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
}

if [ "$command" = stop ]; then
    if [ -f "$SLURM_CONF" ]; then
        scancel --quiet --full --user="$(id -un)" 2>/dev/null || true
    fi
    stop_daemon "$dir/slurmd.pid"
    stop_daemon "$dir/slurmctld.pid"
    stop_daemon "$dir/munged.pid"
    exit 0
fi

cannot() {
    echo "Slurm nelze na tomto stroji spustit: $1" >&2
    for log in "$dir"/*.log; do
        [ -f "$log" ] && { echo "--- $log" >&2; tail -n 20 "$log" >&2; }
    done
    exit 77
}

"$repo/scripts/install-deps.sh" munge slurm-wlm || cannot "munge a slurm-wlm se nepodařilo nainstalovat"

# munged wants its key and folders private to its user.
mkdir -p "$dir/munge" "$dir/state" "$dir/spool"
chmod 700 "$dir/munge"
if [ ! -s "$dir/munge/munge.key" ]; then
    dd if=/dev/urandom of="$dir/munge/munge.key" bs=1024 count=1 status=none
fi
chmod 400 "$dir/munge/munge.key"
socket="$dir/munge/munge.socket"
munged --force --key-file="$dir/munge/munge.key" --socket="$socket" \
    --pid-file="$dir/munged.pid" --log-file="$dir/munged.log" --seed-file="$dir/munge/seed" ||
    cannot "munged neběží"

# Ports of our own beside any cluster that may run here: the first two free ones from 16817.
free_port() {
    local port="$1"
    while (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; do
        port=$((port + 1))
    done
    echo "$port"
}
ctld_port="$(free_port 16817)"
slurmd_port="$(free_port $((ctld_port + 1)))"

node="$(hostname -s)"
user="$(id -un)"
cpus="$(nproc)"
memory="$(awk '/^MemTotal:/ { print int($2 / 1024 / 2) }' /proc/meminfo)"
cat >"$SLURM_CONF" <<CONF
ClusterName=travik-test
SlurmctldHost=$node(127.0.0.1)
SlurmctldPort=$ctld_port
SlurmdPort=$slurmd_port
SlurmUser=$user
SlurmdUser=$user
AuthType=auth/munge
AuthInfo=socket=$socket
CredType=cred/munge
StateSaveLocation=$dir/state
SlurmdSpoolDir=$dir/spool
SlurmctldPidFile=$dir/slurmctld.pid
SlurmdPidFile=$dir/slurmd.pid
SlurmctldLogFile=$dir/slurmctld.log
SlurmdLogFile=$dir/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
SchedulerType=sched/backfill
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
JobCompType=jobcomp/none
MpiDefault=none
ReturnToService=2
MaxArraySize=${SLURM_MAX_ARRAY_SIZE:-4}
MinJobAge=3600
KillWait=5
InactiveLimit=0
SchedulerParameters=sched_interval=1
DependencyParameters=kill_invalid_depend
NodeName=$node NodeAddr=127.0.0.1 CPUs=$cpus RealMemory=$memory State=UNKNOWN
PartitionName=travik Nodes=$node Default=YES MaxTime=INFINITE State=UP
CONF

slurmctld -i -f "$SLURM_CONF" || cannot "slurmctld neběží"
slurmd -f "$SLURM_CONF" -N "$node" || cannot "slurmd neběží"

# The node reports idle once the controller has heard from slurmd.
for _ in $(seq 1 300); do
    if [ "$(sinfo --noheader --format=%T 2>/dev/null)" = idle ]; then
        echo "Slurm běží: uzel $node, $cpus jader, SLURM_CONF=$SLURM_CONF"
        exit 0
    fi
    sleep 0.1
done
cannot "uzel $node není ani po 30 s volný (sinfo: $(sinfo --noheader --format=%T 2>&1))"
