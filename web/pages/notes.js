// The lots and delivery notes page: the notes of a period (the last 30 days at first) and of one
// producer or all, and one note whole (#note=<num>) with its lot data, its totals and its PDF.
// The period's export file is a link away. Every value of a note is the element whose data-key
// is its key in /api/v1/notes or /api/v1/notes/{num}.
"use strict";

(() => {
  const { element, grams, dateTime, isoDay, period, totalsTable, failure } = Archive;
  const names = new Map(); // a producer's code by value ("012" is 12) -> its name
  // What was asked last: an answer to an earlier question that comes late is not shown.
  let listAsked = 0;
  let noteAsked = 0;

  function codeValue(code) {
    return /^\d+$/.test(code) ? String(Number(code)) : code;
  }

  async function fillProducers() {
    const select = document.getElementById("producer");
    const all = element("option", Orv.t("Tutti i produttori"));
    all.value = "";
    select.replaceChildren(all);
    const producers = await Orv.getJson("/api/v1/producers");
    // Where several share a code, a note names the one with the lowest number.
    for (const producer of [...producers].sort((a, b) => b.num - a.num))
      names.set(codeValue(producer.codice), producer.descrizione);
    for (const producer of producers) {
      const option = element("option", producer.codice + " " + producer.descrizione);
      option.value = producer.codice;
      select.append(option);
    }
  }

  function noteLine(note) {
    const row = element("tr");
    const link = element("a", String(note.num), "num");
    link.href = "#note=" + note.num;
    const number = element("td");
    number.append(link);
    const name = element("td", names.get(codeValue(note.produttore)) || "");
    name.className = "text";
    row.append(number,
               element("td", dateTime(note.data), "data"),
               element("td", note.bolla, "bolla"),
               element("td", note.produttore, "produttore"),
               name,
               element("td", note.programma, "programma"),
               element("td", note.codicebarre, "codicebarre"),
               element("td", grams(note.totpartita), "totpartita"),
               element("td", grams(note.totale_gen), "totale_gen"));
    return row;
  }

  async function showList() {
    const query = period(document.getElementById("from"), document.getElementById("to"));
    document.getElementById("export-link").href = "/api/v1/export?" + query;
    const producer = document.getElementById("producer").value;
    if (producer)
      query.set("producer", producer);
    const problem = document.getElementById("list-problem");
    const body = document.querySelector("#note-list tbody");
    const asked = ++listAsked;
    try {
      const notes = await Orv.getJson("/api/v1/notes?" + query);
      if (asked !== listAsked)
        return;
      body.replaceChildren(...notes.map(noteLine));
      document.getElementById("no-notes").hidden = notes.length > 0;
      problem.replaceChildren();
    } catch (error) {
      if (asked !== listAsked)
        return;
      body.replaceChildren();
      problem.replaceChildren(failure(error));
    }
  }

  // A label over a value of the note, shown under its key.
  function field(label, text, key) {
    const row = element("div");
    row.className = "field";
    row.append(element("span", Orv.t(label)), element("span", text, key));
    row.firstChild.className = "label";
    row.lastChild.className = "value";
    return row;
  }

  async function showNote(num) {
    const section = document.getElementById("note");
    const body = document.getElementById("note-body");
    section.querySelector("[data-key=num]").textContent = num;
    document.getElementById("pdf-link").href = "/api/v1/notes/" + num + ".pdf";
    const asked = ++noteAsked;
    body.replaceChildren();
    try {
      const note = await Orv.getJson("/api/v1/notes/" + num);
      if (asked !== noteAsked)
        return;
      const fields = element("div");
      fields.className = "status";
      fields.append(field("Data", dateTime(note.data), "data"),
                    field("Bolla N.", note.bolla, "bolla"),
                    field("Produttore", note.produttore, "produttore"),
                    field("Nome", note.producerName ?? "", "producerName"),
                    field("Programma", note.programma, "programma"),
                    field("Descrizione", note.programDescription ?? "", "programDescription"),
                    field("Codice a barre", note.codicebarre, "codicebarre"),
                    field("Totale partita kg", grams(note.totpartita), "totpartita"),
                    field("Note", note.note, "note"));
      body.replaceChildren(fields, totalsTable(note));
    } catch (error) {
      if (asked === noteAsked)
        body.replaceChildren(failure(error));
    }
  }

  // The hash chooses: #note=<num> one note, anything else the list.
  function route() {
    const match = /^#note=(\d{1,9})$/.exec(location.hash);
    document.getElementById("notes").hidden = match !== null;
    document.getElementById("note").hidden = match === null;
    if (match)
      showNote(match[1]);
  }

  Orv.ready.then(async () => {
    const today = new Date();
    document.getElementById("to").value = isoDay(today);
    document.getElementById("from").value =
      isoDay(new Date(today.getFullYear(), today.getMonth(), today.getDate() - 30));
    const filter = document.getElementById("filter");
    filter.addEventListener("change", showList);
    filter.addEventListener("submit", (event) => event.preventDefault());
    window.addEventListener("hashchange", route);
    route();
    try {
      await fillProducers();
    } catch (error) {
      document.getElementById("list-problem").replaceChildren(failure(error));
    }
    await showList();
  });
})();
