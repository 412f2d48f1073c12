// SPDX-FileCopyrightText: 2026 the Test authors
// SPDX-License-Identifier: MIT
// Runs a WASI program under Node.js's WASI (Node 18 and newer):
//
//   node --no-warnings wasi-run.mjs PROGRAM.wasm [ARGUMENT...]
//
// The program gets its arguments and the environment, the process's own
// standard input, output and error, and no folder of the machine but those
// that WASI_DIRS names (colon-separated, each at its own path); its exit
// status is the process's.  Where the program cannot be started (no file,
// or no WebAssembly module that WASI can run), it says so and exits 125,
// which no program of ours gives, so that it is not taken for the
// program's own failure.
import { readFile } from 'node:fs/promises';
import process from 'node:process';
import { WASI } from 'node:wasi';

const [program, ...args] = process.argv.slice(2);
if (program === undefined) {
    process.stderr.write('usage: node wasi-run.mjs PROGRAM.wasm [ARGUMENT...]\n');
    process.exit(2);
}
// Node 20 asks for the WASI version; Node 18 knows no such option.
const preopens = {};
for (const dir of (process.env.WASI_DIRS ?? '').split(':')) {
    if (dir !== '') {
        preopens[dir] = dir;
    }
}
const options = { args: [program, ...args], env: process.env, preopens, returnOnExit: true };
if (Number(process.versions.node.split('.')[0]) >= 20) {
    options.version = 'preview1';
}
const wasi = new WASI(options);
let instance;
try {
    const module = await WebAssembly.compile(await readFile(program));
    instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: wasi.wasiImport });
} catch (error) {
    process.stderr.write(`wasi-run: cannot start ${program}: ${error.message}\n`);
    process.exit(125);
}
process.exitCode = wasi.start(instance);
