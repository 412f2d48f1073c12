// SPDX-FileCopyrightText: 2026 the Test authors
// SPDX-License-Identifier: MIT
// Runs a WASI program under Node.js's WASI (Node 18 and newer):
//
//   node --no-warnings wasi-run.mjs PROGRAM.wasm [ARGUMENT...]
//
// The program gets its arguments and the environment, the process's own
// standard input, output and error, and no folder of the machine but those
// that WASI_DIRS names (colon-separated, each at its own path); its exit
// status is the process's.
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
const module = await WebAssembly.compile(await readFile(program));
const instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: wasi.wasiImport });
process.exitCode = wasi.start(instance);
