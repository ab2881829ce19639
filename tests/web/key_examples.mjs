// The key examples of docs/behaviour.md and tests/whole_program_cases.md:
// every line of a ```keys block reads "KEYS → «shown» «shown» …".
import { readFileSync } from "node:fs";

export function keyExamplesIn(path) {
  const examples = [];
  let inBlock = false;
  readFileSync(path, "utf8").split("\n").forEach((line, index) => {
    if (line.startsWith("```")) {
      inBlock = line === "```keys";
      return;
    }
    if (!inBlock || line === "") return;
    const [keys, shown] = line.split("→");
    examples.push({
      where: `${path}:${index + 1}`,
      keys: keys.trim().split(/\s+/),
      shown: [...shown.matchAll(/«(.*?)»/g)].map((m) => m[1]),
    });
  });
  return examples;
}
