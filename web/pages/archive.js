// What the notes and producers pages share: the archive's numbers and dates in the page's
// language, the period's inputs, and the totals of a note or a statement as a table of calibres
// by quality with their shares. An archive value reaches the page through textContent only: a
// producer's name or a barcode may hold markup.
"use strict";

const Archive = (() => {
  const kQualities = 4;
  const kCalibres = 15;

  // Whole and grouped from the thousands on, so that a column lines up (Italian leaves four digits
  // ungrouped by default).
  function grams(value) {
    return Number(value).toLocaleString(Orv.lang, { maximumFractionDigits: 0, useGrouping: "always" });
  }

  // Shares as the live page shows them: two decimals, no grouping.
  function share(value) {
    return Number(value).toLocaleString(Orv.lang, {
      minimumFractionDigits: 2, maximumFractionDigits: 2, useGrouping: false });
  }

  // The API's local yyyy-MM-ddTHH:mm:ss, in the page language's short date and time.
  function dateTime(text) {
    const [day, time] = text.split("T");
    const [year, month, date] = day.split("-").map(Number);
    const [hours, minutes, seconds] = time.split(":").map(Number);
    return new Date(year, month - 1, date, hours, minutes, seconds).toLocaleString(Orv.lang, {
      dateStyle: "short", timeStyle: "short" });
  }

  // A day as the date inputs and the API write it.
  function isoDay(date) {
    const pad = (n) => String(n).padStart(2, "0");
    return date.getFullYear() + "-" + pad(date.getMonth() + 1) + "-" + pad(date.getDate());
  }

  // The period of two date inputs as query parameters; an empty input is left out.
  function period(from, to) {
    const query = new URLSearchParams();
    if (from.value)
      query.set("from", from.value);
    if (to.value)
      query.set("to", to.value);
    return query;
  }

  // An element with its text and, for a value of the API, the key it comes under.
  function element(tag, text, key) {
    const node = document.createElement(tag);
    if (text !== undefined)
      node.textContent = text;
    if (key)
      node.dataset.key = key;
    return node;
  }

  function valueCell(values, key, format) {
    return element("td", format(values[key]), key);
  }

  // The share of quality q: a note spells the first one with a capital P.
  function qualityShareKey(q) {
    return q === 1 ? "Percq1" : "percq" + q;
  }

  // The 60 totals, the quality totals, the rejects and the grand total of a note or a statement,
  // in a box of its own that scrolls sideways on a narrow screen.
  function totalsTable(values) {
    const table = element("table");
    table.className = "numbers totals";
    const top = element("tr");
    top.append(element("th", Orv.t("Calibro")));
    const units = element("tr");
    units.append(element("th"));
    for (let q = 1; q <= kQualities; ++q) {
      const th = element("th", Orv.t("Qualità") + " " + q);
      th.colSpan = 2;
      top.append(th);
      units.append(element("th", Orv.t("Grammi")), element("th", Orv.t("Quota %")));
    }
    table.createTHead().append(top, units);
    const body = table.createTBody();
    for (let c = 1; c <= kCalibres; ++c) {
      const row = element("tr");
      row.append(element("th", String(c)));
      for (let q = 1; q <= kQualities; ++q)
        row.append(valueCell(values, "tot" + c + "q" + q, grams),
                   valueCell(values, "perc" + c + "q" + q, share));
      body.append(row);
    }
    const sums = element("tr");
    sums.append(element("th", Orv.t("Totale")));
    for (let q = 1; q <= kQualities; ++q)
      sums.append(valueCell(values, "totaleq" + q, grams),
                  valueCell(values, qualityShareKey(q), share));
    table.createTFoot().append(sums);

    const box = element("div");
    box.className = "table-box";
    box.append(table);
    const grand = element("p");
    grand.className = "grand";
    grand.append(element("span", Orv.t("Scarti") + ": "), element("strong", grams(values.totq5), "totq5"),
                 " (", element("span", share(values.percq5), "percq5"), " %) · ",
                 element("span", Orv.t("Totale generale") + ": "),
                 element("strong", grams(values.totale_gen), "totale_gen"));
    const whole = document.createDocumentFragment();
    whole.append(box, grand);
    return whole;
  }

  // A line for a failed read, in place of what could not be shown.
  function failure(error) {
    const line = element("p", Orv.t("Lettura non riuscita") + ": " + error.message);
    line.className = "connection lost";
    return line;
  }

  return { kQualities, kCalibres, grams, share, dateTime, isoDay, period, element, totalsTable, failure };
})();
