// The producers page: every producer, and one producer's statement (#producer=<code>) over a
// period (this calendar year, a season, at first): its totals summed by calibre and quality with
// their shares, a chart of them, and its notes, each leading to the note on the notes page.
// Every value of the statement is the element whose data-key is its key in
// /api/v1/producers/{code}/statement.
"use strict";

(() => {
  const { kQualities, kCalibres, element, grams, dateTime, isoDay, period, totalsTable, failure } =
    Archive;
  const kQualityColours = ["#2e75b6", "#70ad47", "#ffc000", "#c55a11"];
  let chart = null;
  let asked = 0; // the statement asked last: an earlier answer that comes late is not shown

  async function showProducers() {
    const body = document.querySelector("#producer-list tbody");
    try {
      const producers = await Orv.getJson("/api/v1/producers");
      body.replaceChildren(...producers.map((producer) => {
        const link = element("a", producer.codice, "codice");
        link.href = "#producer=" + encodeURIComponent(producer.codice);
        const code = element("td");
        code.append(link);
        const row = element("tr");
        const name = element("td", producer.descrizione, "descrizione");
        name.className = "text";
        row.append(code, name);
        return row;
      }));
    } catch (error) {
      document.getElementById("list-problem").replaceChildren(failure(error));
    }
  }

  function makeChart() {
    if (typeof Chart === "undefined")
      return null;
    const datasets = [];
    for (let q = 1; q <= kQualities; ++q)
      datasets.push({ label: Orv.t("Qualità") + " " + q, data: [],
                      backgroundColor: kQualityColours[q - 1] });
    return new Chart(document.getElementById("calibre-chart"), {
      type: "bar",
      data: { labels: Array.from({ length: kCalibres }, (_, i) => String(i + 1)), datasets },
      options: {
        animation: false,
        locale: Orv.lang,
        maintainAspectRatio: false,
        scales: {
          x: { stacked: true, title: { display: true, text: Orv.t("Calibro") } },
          y: { stacked: true, beginAtZero: true, ticks: { precision: 0 },
               title: { display: true, text: Orv.t("Grammi") } },
        },
      },
    });
  }

  function noteLine(note) {
    const link = element("a", String(note.num), "num");
    link.href = "/notes" + location.search + "#note=" + note.num;
    const number = element("td");
    number.append(link);
    const row = element("tr");
    row.append(number,
               element("td", dateTime(note.data), "data"),
               element("td", note.bolla, "bolla"),
               element("td", note.programma, "programma"),
               element("td", note.codicebarre, "codicebarre"),
               element("td", grams(note.totpartita), "totpartita"),
               element("td", grams(note.totale_gen), "totale_gen"));
    return row;
  }

  async function showStatement(code) {
    const section = document.getElementById("statement");
    const body = document.getElementById("statement-body");
    const notes = document.querySelector("#statement-notes tbody");
    const query = period(document.getElementById("from"), document.getElementById("to"));
    const mine = ++asked;
    try {
      const statement = await Orv.getJson("/api/v1/producers/" + encodeURIComponent(code) +
                                          "/statement?" + query);
      if (mine !== asked)
        return;
      section.querySelector("[data-key=codice]").textContent = statement.producer.codice;
      section.querySelector("[data-key=descrizione]").textContent =
        statement.producer.descrizione ?? "";
      section.querySelector("[data-key=noteCount]").textContent = grams(statement.noteCount);
      const lots = element("p");
      lots.append(element("span", Orv.t("Totale partita kg") + ": "),
                  element("strong", grams(statement.totpartita), "totpartita"));
      body.replaceChildren(totalsTable(statement), lots);
      notes.replaceChildren(...statement.notes.map(noteLine));
      if (chart) {
        chart.data.datasets.forEach((dataset, i) => {
          dataset.data = Array.from({ length: kCalibres },
                                    (_, c) => statement["tot" + (c + 1) + "q" + (i + 1)]);
        });
        chart.update();
      }
    } catch (error) {
      if (mine !== asked)
        return;
      body.replaceChildren(failure(error));
      notes.replaceChildren();
    }
  }

  // The hash chooses: #producer=<code> one producer's statement, anything else the list.
  function route() {
    const match = /^#producer=(\d{1,5})$/.exec(location.hash);
    document.getElementById("producers").hidden = match !== null;
    document.getElementById("statement").hidden = match === null;
    if (match)
      showStatement(match[1]);
  }

  Orv.ready.then(() => {
    const year = new Date().getFullYear();
    document.getElementById("from").value = isoDay(new Date(year, 0, 1));
    document.getElementById("to").value = isoDay(new Date(year, 11, 31));
    chart = makeChart();
    const filter = document.getElementById("filter");
    filter.addEventListener("change", route);
    filter.addEventListener("submit", (event) => event.preventDefault());
    window.addEventListener("hashchange", route);
    route();
    showProducers();
  });
})();
