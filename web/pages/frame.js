// The pages' frame: the header with the navigation, the texts in the browser's language and a
// small helper to read the JSON API. A page's own script waits for Orv.ready, then uses
// Orv.t(source) for the texts it writes itself and Orv.getJson(path) for the API.
"use strict";

const Orv = (() => {
  // Each page: its path, its Italian name (a text of WebTexts) and the body's data-page.
  const pages = [
    { page: "live", href: "/", text: "In diretta" },
    { page: "notes", href: "/notes", text: "Bolle" },
    { page: "producers", href: "/producers", text: "Produttori" },
  ];
  let texts = {};
  let lang = "it";

  // The text of an Italian source string in the language shown; the source itself when the
  // language has no translation of it.
  function t(source) {
    return Object.prototype.hasOwnProperty.call(texts, source) ? texts[source] : source;
  }

  // The JSON an API path answers; a missing or expired login leads to the login page.
  async function getJson(path) {
    const response = await fetch(path, {
      credentials: "same-origin",
      headers: { Accept: "application/json" },
    });
    if (response.status === 401) {
      location.assign("/login");
      throw new Error("login needed");
    }
    const body = await response.json().catch(() => ({}));
    if (!response.ok)
      throw new Error(body.error || "HTTP " + response.status);
    return body;
  }

  // The languages wanted, in order: ?lang= of the page, then the browser's. The server answers
  // the first it has, else the program's own.
  function wantedLanguages() {
    const wanted = [];
    const asked = new URLSearchParams(location.search).get("lang");
    if (asked)
      wanted.push(asked);
    for (const language of navigator.languages || [navigator.language])
      wanted.push(language.slice(0, 2).toLowerCase());
    return wanted.filter((code) => /^[a-z]{2}$/i.test(code));
  }

  function applyTexts(root) {
    for (const element of root.querySelectorAll("[data-text]"))
      element.textContent = t(element.dataset.text);
  }

  function buildHeader() {
    const header = document.getElementById("frame");
    if (!header)
      return;
    const brand = document.createElement("span");
    brand.className = "brand";
    brand.dataset.text = "Vista ufficio";
    const nav = document.createElement("nav");
    for (const entry of pages) {
      const link = document.createElement("a");
      link.href = entry.href + (location.search.includes("lang=") ? location.search : "");
      link.dataset.text = entry.text;
      if (document.body.dataset.page === entry.page)
        link.setAttribute("aria-current", "page");
      nav.append(link);
    }
    header.replaceChildren(brand, nav);
  }

  const ready = (async () => {
    buildHeader();
    try {
      const answer = await getJson("/texts?lang=" + encodeURIComponent(wantedLanguages().join(",")));
      texts = answer.texts || {};
      lang = answer.lang || lang;
    } catch (error) {
      // The Italian texts the page carries stay.
    }
    document.documentElement.lang = lang;
    applyTexts(document);
  })();

  return {
    ready,
    t,
    getJson,
    applyTexts,
    get lang() {
      return lang;
    },
  };
})();
